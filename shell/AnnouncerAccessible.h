#pragma once

#include <QAccessibleWidget>

// The game's news as a screen reader knows them: a notification whose name is the last piece of
// news (TAnnouncer).
class TAnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit TAnnouncerAccessible(QWidget* announcer);
    QString text(QAccessible::Text t) const override;
};
