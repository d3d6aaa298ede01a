#pragma once

#include <QLabel>

// The message panel: a framed text that also reports a double-click.
class TPanel : public QLabel
{
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
