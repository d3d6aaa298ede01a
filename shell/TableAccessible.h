#pragma once

#include <QAccessibleWidget>

// The table picture as a screen reader knows it: a pane named "Стол" whose description is what
// lies on the table. It can hold the focus (the window gives it the focus when the focused card
// leaves the hand), so it is focusable although Tab passes it by.
class TTableAccessible : public QAccessibleWidget
{
public:
    explicit TTableAccessible(QWidget* table);
    QAccessible::State state() const override;
};
