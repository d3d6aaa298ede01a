/*
 * Answers the tooltip events of two widgets through one event filter. For the panel the text
 * follows from the game's stage and rules; for the table the pointer is first brought back to 100
 * % and then looked up in the layout.
 */
#include "TableTips.h"

#include "CardPictures.h"
#include "Game.h"
#include "TableLayout.h"
#include "TablePicture.h"
#include "WindowScale.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// Owned by the table and deleted with it. The sources are held by reference, so they must live as
// long as events can arrive.
TTableTips::TTableTips(QWidget& table, QWidget& panel, TSources sources)
    : QObject(&table)
    , m_table(table)
    , m_panel(panel)
    , m_sources(std::move(sources))
{
    m_table.installEventFilter(this);
    m_panel.installEventFilter(this);
}

bool TTableTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || (watched != &m_table && watched != &m_panel))
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const TGame& game = m_sources.game;
    const QString tip = watched == &m_panel
        ? GameTexts::panelTip(game.Stage(), game.Rules().Passing())
        : TableTip(m_sources.scale.Unscaled(help->pos()));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, static_cast<QWidget*>(watched));
    // Handled even when there is no text, so the widget does not process the event as well.
    return true;
}

QString TTableTips::TableTip(QPoint point) const
{
    const TGameState& state = m_sources.game.State();
    if (!m_sources.picture.ShowsGame() || state.TrumpCards.empty())
        return {};
    const std::vector<TTableCard> table = m_sources.tableRows();
    const QSize card = m_sources.cards.Size();
    const int place = TableLayout::TableCardAt(state, point, card);
    // Places count from 1, so place 3 is index 2. The list comes from another source than the
    // state, hence the check against its size.
    if (place > 0 && size_t(place) <= table.size())
        return GameTexts::tableCardTip(table, size_t(place - 1));
    if (TableLayout::DeckArea(state, card).contains(point))
        return GameTexts::deckTip(state);
    if (TableLayout::ComputerHandArea(state, card).contains(point))
        return GameTexts::computerHandTip(state.Counts[kComputerSeat]);
    return {};
}
