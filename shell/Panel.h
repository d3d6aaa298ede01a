#pragma once

#include <QLabel>

// The message panel: a framed text that also reports a double-click.
//
// For a while it can show a notice (the hint's advice) in place of its text, in the same look;
// its text, what a screen reader reads as its name, stays the stage's and comes back with the
// notice cleared.
class TPanel : public QLabel
{
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    // The notice shown instead of the text, or an empty one for the text itself.
    void ShowNotice(const QString& notice);
    const QString& Notice() const { return m_notice; }

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_notice;
};
