#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach an object (its own, and those its children pass up)
// and lets each go on. A test that something did not happen shows with it that the event that
// could have made it happen did arrive.
class TEventCounter : public QObject
{
public:
    TEventCounter(QObject* watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }

    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};
