#include "Monkey.h"

#include "MainWin.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

// How a step is chosen: mostly clicks, enough of them on the hand and the action button that
// games reach their end, and now and then a key or a menu command.
enum class TKind { Anywhere, AnywhereTwice, Card, CardTwice, ActionButton, Key, MenuItem, Panel };
struct TWeighted
{
    TKind kind;
    int weight;
};
constexpr TWeighted kKinds[] = {
    { TKind::Anywhere, 22 },
    { TKind::AnywhereTwice, 8 },
    { TKind::Card, 28 },
    { TKind::CardTwice, 14 },
    { TKind::ActionButton, 18 },
    { TKind::Key, 5 },
    { TKind::MenuItem, 4 },
    { TKind::Panel, 1 },
};

constexpr Qt::Key kKeys[] = { Qt::Key_F5, Qt::Key_F2, Qt::Key_F1, Qt::Key_Escape, Qt::Key_Tab,
    Qt::Key_Space, Qt::Key_Return, Qt::Key_Left };

// Past this many attempts a modal window counts as stuck; the watch closes it by force.
constexpr int kModalPatience = 50;

// What the offscreen platform says each time a window asks for what it cannot do (raise, grab
// the keyboard, size hints); thousands of these would bury a real warning.
bool IsPlatformChatter(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

QtMessageHandler g_nextHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && IsPlatformChatter(message))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
}

} // namespace

TMonkey::TMonkey(TMainFrm& window, std::uint64_t seed)
    : m_window(window)
    , m_rng(seed)
    , m_modalRng(seed ^ 0x9e3779b97f4a7c15ULL)
{
    m_modalWatch.setInterval(0);
    connect(&m_modalWatch, &QTimer::timeout, this, &TMonkey::WatchModalWindow);
    m_modalWatch.start();
    g_nextHandler = qInstallMessageHandler(QuietHandler);
    for (const char* scheme : { "http", "https", "mailto" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "OpenUrl");
}

TMonkey::~TMonkey()
{
    qInstallMessageHandler(g_nextHandler);
    for (const char* scheme : { "http", "https", "mailto" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QString TMonkey::Step()
{
    int total = 0;
    for (const TWeighted& k : kKinds)
        total += k.weight;
    int pick = Below(total);
    TKind kind = TKind::Anywhere;
    for (const TWeighted& k : kKinds) {
        if (pick < k.weight) {
            kind = k.kind;
            break;
        }
        pick -= k.weight;
    }
    QString what;
    switch (kind) {
    case TKind::Anywhere:
    case TKind::AnywhereTwice:
        what = ClickAnywhere(kind == TKind::AnywhereTwice);
        break;
    case TKind::Card:
    case TKind::CardTwice:
        what = ClickCard(kind == TKind::CardTwice);
        break;
    case TKind::ActionButton:
        what = ClickWidget("ActionButton", Below(4) == 0);
        break;
    case TKind::Key:
        what = PressKey();
        break;
    case TKind::MenuItem:
        what = TriggerMenuItem();
        break;
    case TKind::Panel:
        what = ClickWidget("MessagePanel", true);
        break;
    }
    // A stronger computer thinks off the window's thread; its move is waited for, so that a seed
    // repeats its run step for step. What input does while the
    // computer thinks is tested on its own (OpponentWindowTest).
    while (m_window.Thinking())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // "Выход" and Esc close the window; the user starts the program again and finds the game as
    // it was.
    if (!m_window.isVisible()) {
        m_window.show();
        m_window.activateWindow();
        what += QStringLiteral(", window shown again");
    }
    return what;
}

QPoint TMonkey::AnyPoint(const QWidget& widget)
{
    return QPoint(Below(widget.width()), Below(widget.height()));
}

QString TMonkey::ClickAt(
    QPoint at, bool twice, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWindow* target = m_window.windowHandle();
    if (twice)
        QTest::mouseDClick(target, button, modifiers, at);
    else
        QTest::mouseClick(target, button, modifiers, at);
    return QStringLiteral("%1%2 at (%3, %4)")
        .arg(twice ? "double-click" : "click", button == Qt::RightButton ? " (right)" : "")
        .arg(at.x())
        .arg(at.y());
}

QString TMonkey::ClickAnywhere(bool twice)
{
    const Qt::MouseButton button = Below(10) == 0 ? Qt::RightButton : Qt::LeftButton;
    return ClickAt(AnyPoint(m_window), twice, button);
}

QString TMonkey::ClickCard(bool twice)
{
    const TCardSet hand = m_window.State().Hands[kPlayerSeat];
    if (hand.count() == 0)
        return ClickAnywhere(twice);
    int k = Below(hand.count());
    TCardNo card = 0;
    for (TCardNo n : hand)
        if (k-- == 0)
            card = n;
    const TCardImg& button = *m_window.Cards(card);
    // Now and then with Shift, which passes the attack on with a card that could also beat.
    const bool shift = Below(4) == 0;
    return ClickAt(button.mapTo(&m_window, AnyPoint(button)), twice, Qt::LeftButton,
               shift ? Qt::ShiftModifier : Qt::NoModifier)
        + QStringLiteral(" (card %1%2)").arg(card).arg(shift ? ", Shift" : "");
}

QString TMonkey::ClickWidget(const char* name, bool twice)
{
    const auto* widget = m_window.findChild<QWidget*>(QString::fromLatin1(name));
    return ClickAt(widget->mapTo(&m_window, AnyPoint(*widget)), twice)
        + QStringLiteral(" (%1)").arg(QString::fromLatin1(name));
}

QString TMonkey::PressKey()
{
    const Qt::Key key = kKeys[Below(int(std::size(kKeys)))];
    m_window.activateWindow();
    QWidget* target = QApplication::activePopupWidget();
    QTest::keyClick(target ? target : &m_window, key);
    return QStringLiteral("key %1").arg(QKeySequence(key).toString());
}

QString TMonkey::TriggerMenuItem()
{
    QList<QAction*> items;
    // The opponent is the run's own (TALVEI_MONKEY_OPPONENT): the monkey does not change it.
    for (QAction* item : m_window.findChildren<QAction*>())
        if (!item->isSeparator() && !item->menu()
            && !(item->actionGroup()
                && item->actionGroup()->objectName() == QLatin1String("OpponentGroup")))
            items.append(item);
    QAction* item = items[Below(int(items.size()))];
    item->trigger();
    return QStringLiteral("menu item %1").arg(item->objectName());
}

void TMonkey::WatchModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        m_lastModal = nullptr;
        return;
    }
    if (modal != m_lastModal) {
        m_lastModal = modal;
        m_modalTries = 0;
        ++m_modalWindowsSeen;
    }
    if (++m_modalTries > kModalPatience) {
        m_modalFault = QStringLiteral("%1 did not close after %2 attempts")
                           .arg(QString::fromLatin1(modal->metaObject()->className()))
                           .arg(kModalPatience);
        modal->hide();
        return;
    }
    QWindow* target = modal->windowHandle();
    const QPoint at(int(m_modalRng() % std::uint64_t(modal->width())),
        int(m_modalRng() % std::uint64_t(modal->height())));
    switch (m_modalRng() % 4) {
    case 0:
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        break;
    case 1:
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        break;
    case 2: // keys that must leave the window open
        QTest::keyClick(modal, m_modalRng() % 2 ? Qt::Key_Escape : Qt::Key_Return);
        break;
    default: // the close box
        modal->close();
        break;
    }
}
