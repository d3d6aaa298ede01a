#pragma once

#include <QWidget>

// Where the game's news reach the screen reader: an empty widget that it knows as a notification.
// Each piece of news becomes the notification's name, and the notification is reported as shown
// again. Orca presents a notification that shows whatever has the focus, and keeps it in its list
// of messages; the Qt of Debian 12 passes no text with a name or description change, so Orca
// cannot speak those. Where Qt has the announcement event (6.8 and later) it is sent as well.
//
// The widget has no size and paints nothing: it adds nothing to the window's pixels.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& news);
    // The last news, read by the accessible interface as the notification's name.
    const QString& News() const { return m_news; }

private:
    QString m_news;
};
