#pragma once

#include <QDialog>

// What the discarded-cards window and the About box share: a modal tool window (small title bar
// with only a close box) of fixed size, centred on the screen when shown, that a left click on
// itself closes while Esc and Enter do nothing. A click is reported by clicked(); each window
// connects it to its own handler. Children that must not close the window stop the click with
// Qt::WA_NoMousePropagation.
class ModalToolWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ModalToolWindow(QWidget* parent = nullptr);

signals:
    // A left button pressed and released on the window or on a child that passes clicks on.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_pressed = false;
};
