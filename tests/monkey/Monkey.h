#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <random>

class QAction;
class QWidget;
class TMainFrm;

// A random player at the main window. Each Step() is one thing a user can do: a click or a
// double-click anywhere on the window or on a card of the hand, the action button, a key, a menu
// command, a double-click on the message panel. Mouse input goes to the window's platform window
// at window coordinates, so the cards' outlines, the menu bar and open menus take it as they
// would take a real click.
//
// The discarded-cards window and the About box are modal and open inside a command: a zero-delay
// timer watches for a modal window while the command waits, plays with it a little (clicks, keys
// that must not close it) and then closes it. A window that still stands after many attempts is
// recorded as a fault and torn down, so the monkey never hangs.
class TMonkey : public QObject
{
    Q_OBJECT

public:
    TMonkey(TMainFrm& window, std::uint64_t seed);
    ~TMonkey() override;

    // Does one random thing and says what, for the log.
    QString Step();

    int ModalWindowsSeen() const { return m_modalWindowsSeen; }
    int UrlsOpened() const { return m_urlsOpened; }
    // Empty unless a modal window refused to close.
    const QString& ModalFault() const { return m_modalFault; }

public slots:
    // Where the About box's link lands instead of a browser.
    void OpenUrl(const QUrl&) { ++m_urlsOpened; }

private:
    int Below(int n) { return int(m_rng() % std::uint64_t(n)); }
    QPoint AnyPoint(const QWidget& widget);
    QString ClickAt(QPoint at, bool twice, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString ClickAnywhere(bool twice);
    QString ClickCard(bool twice);
    QString ClickWidget(const char* name, bool twice);
    QString PressKey();
    QString TriggerMenuItem();
    void WatchModalWindow();

    TMainFrm& m_window;
    std::mt19937_64 m_rng;
    // A generator of its own: how often the watch fires depends on the event loop, and must not
    // shift the main sequence of events.
    std::mt19937_64 m_modalRng;
    QTimer m_modalWatch;
    QWidget* m_lastModal = nullptr;
    int m_modalTries = 0;
    int m_modalWindowsSeen = 0;
    int m_urlsOpened = 0;
    QString m_modalFault;
};
