/*
 * Answers the name with the announcer's news as it stands at each query; other texts come from Qt.
 */
#include "AnnouncerAccessible.h"

#include "Announcer.h"

TAnnouncerAccessible::TAnnouncerAccessible(QWidget* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{ }

QString TAnnouncerAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<const TAnnouncer*>(widget())->News();
    return QAccessibleWidget::text(t);
}
