/*
 * Turns a game state and a card size into rectangles and hit tests, using the same place functions
 * for both.
 */
#include "TableLayout.h"

#include "Chairs.h"
#include "RowLayout.h"

#include <algorithm>

namespace TableLayout {

QPoint RowCardPlace(int k, int count, int limit, int cardWidth, int top)
{
    return { kRowLeft + k * RowStep(count, limit, cardWidth), top };
}

QPoint ComputerCardPlace(int k, int count, int cardWidth)
{
    return RowCardPlace(k, count, kDeckLeft, cardWidth, kTopRow);
}

QRect ComputerHandArea(const TGameState& state, QSize card)
{
    const int count = state.Counts[kComputerSeat];
    if (count == 0)
        return {};
    // The first and last backs bound the row, since those between lie at even steps.
    return QRect(ComputerCardPlace(0, count, card.width()), card)
        .united(QRect(ComputerCardPlace(count - 1, count, card.width()), card));
}

QRect DeckArea(const TGameState& state, QSize card)
{
    // One card of the deck is the trump, so 24 cards give 23 backs; an empty deck would give -1.
    const int backs = std::max(state.DeckCount - 1, 0);
    const QRect trump(TrumpPlace(), card);
    return backs > 0 ? trump.united(QRect(DeckBackPlace(backs), card)) : trump;
}

int TableCardAt(const TGameState& state, QPoint point, QSize card)
{
    // Later cards overlap earlier ones, so the search runs from the last down and the first hit is
    // the topmost.
    for (int i = state.TableCount; i >= 1; --i)
        if (QRect(TableCardPlace(i), card).contains(point))
            return i;
    return 0;
}

} // namespace TableLayout
