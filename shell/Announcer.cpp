/*
 * Keeps the latest news and reports it to the accessibility layer as events on this widget.
 */
#include "Announcer.h"

#include <QAccessible>

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TAnnouncer::Announce(const QString& news)
{
    // Stored before the events go out, since a reader that handles them asks for the name.
    m_news = news;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(this, news);
    QAccessible::updateAccessibility(&announced);
#endif
}
