/*
 * Walks a window's widgets and actions and stores each non-empty text, labelled with the moment
 * and the place it came from. PlayGames drives the main window by keys and calls Take after each
 * move, which joins the widget walk with the tooltips asked for at points of the table, panel and
 * cards. Everything ends up in the one public list, in walk order, so two equal runs can be
 * compared entry by entry.
 */
#include "WindowTexts.h"

#include "KeyPlayer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace {

// The tooltip the widget shows for the pointer at `place`, or an empty text for none.
QString TipAt(QWidget* widget, QPoint place)
{
    QToolTip::hideText();
    // Sent directly, the event is handled before the next line runs, with no pointer movement or
    // hover delay to wait for.
    QHelpEvent help(QEvent::ToolTip, place, widget->mapToGlobal(place));
    QCoreApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A point every 12 pixels finds every card in play (15 pixels of each show at the least), the
// deck, the trump and the computer's hand.
constexpr int kTipGrid = 12;

} // namespace

TWindowTexts::TWindowTexts(TMainFrm& window)
    : m_window(window)
{ }

void TWindowTexts::Add(const QString& where, const QString& text)
{
    // A part without a text leaves no entry, so the length of the list depends on what is shown.
    if (!text.isEmpty())
        texts << where + QStringLiteral(": ") + text;
}

void TWindowTexts::TakeWindow(QWidget& other, const QString& moment)
{
    Add(moment + QStringLiteral(" title"), other.windowTitle());
    // The search goes down through all descendants but leaves out the window itself, which is
    // therefore put in front.
    QList<QWidget*> parts = other.findChildren<QWidget*>();
    parts.prepend(&other);
    for (QWidget* part : parts) {
        const QString where = moment + u' ' + part->objectName();
        if (auto* label = qobject_cast<QLabel*>(part))
            Add(where + QStringLiteral(" text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(part))
            Add(where + QStringLiteral(" text"), button->text());
        Add(where + QStringLiteral(" tooltip"), part->toolTip());
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(part)) {
            Add(where + QStringLiteral(" name"), face->text(QAccessible::Name));
            Add(where + QStringLiteral(" description"), face->text(QAccessible::Description));
        }
    }
    // Actions are not widgets, so the walk above does not meet them.
    for (QAction* action : other.findChildren<QAction*>()) {
        const QString where = moment + u' ' + action->objectName();
        Add(where + QStringLiteral(" item"), action->text());
        Add(where + QStringLiteral(" item tip"), action->toolTip());
        Add(where + QStringLiteral(" item status"), action->statusTip());
    }
}

void TWindowTexts::TakeTooltips(const QString& moment)
{
    auto* table = m_window.findChild<QWidget*>(QStringLiteral("ClientArea"));
    // Points over a card are skipped here, since cards are asked for their own tips below. A tip
    // covering several grid points is added once for each.
    for (int y = 0; y < table->height(); y += kTipGrid)
        for (int x = 0; x < table->width(); x += kTipGrid)
            if (!qobject_cast<TCardImg*>(table->childAt(x, y)))
                Add(moment + QStringLiteral(" table tip"), TipAt(table, QPoint(x, y)));
    auto* panel = m_window.findChild<QWidget*>(QStringLiteral("MessagePanel"));
    Add(moment + QStringLiteral(" panel tip"), TipAt(panel, QPoint(5, 5)));
    // Card numbers start at 1, so the last one is included.
    for (int n = 1; n <= kCardCount; ++n)
        if (m_window.Cards(n)->isVisible())
            Add(moment + QStringLiteral(" card tip"), TipAt(m_window.Cards(n), QPoint(5, 5)));
}

void TWindowTexts::Take(const QString& moment)
{
    TakeWindow(m_window, moment);
    TakeTooltips(moment);
}

bool TWindowTexts::PlayGames(int games)
{
    // A message box at the start took the activation away from the window.
    m_window.activateWindow();
    // Without activation the games are not begun, and the caller gets false.
    if (!QTest::qWaitForWindowActive(&m_window))
        return false;
    TKeyPlayer player(m_window);
    for (int game = 1; game <= games; ++game) {
        player.PressActionButton();
        // Still idle after the button means that no game began.
        if (m_window.Stage() == TStage::Idle)
            return false;
        const QString moment = QStringLiteral("game %1 move %2");
        // The texts are taken after the move that ends the game too, so its result is among them.
        // At most 399 moves are played; a game still going then fails the check below.
        for (int move = 1; m_window.Stage() != TStage::Idle && move < 400; ++move) {
            player.PlayMove();
            Take(moment.arg(game).arg(move));
        }
        if (m_window.Stage() != TStage::Idle)
            return false;
    }
    return true;
}
