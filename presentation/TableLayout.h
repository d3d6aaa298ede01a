#pragma once

#include "GameState.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the cards lie on the table picture, in logical pixels. The picture is drawn from these
// places, and what lies under the pointer is found from the same ones.
namespace TableLayout {

// The computer's hand, the deck and the revealed cards.
constexpr int kTopRow = 5;
// The trump card; also where the computer's row must end.
constexpr int kDeckLeft = 490;
constexpr int kTableTop = 125;

// The trump lies face up under the deck.
constexpr QPoint TrumpPlace()
{
    return { kDeckLeft, kTopRow };
}
// Back j (1 .. DeckCount - 1) of the deck: the backs climb two pixels right and down each,
// starting 20 pixels to the right of the trump so that a strip of it stays visible.
constexpr QPoint DeckBackPlace(int j)
{
    return { 508 + 2 * j, kTopRow + 2 * j };
}
// Card i (1 .. TableCount) in play, each later one over the one before.
constexpr QPoint TableCardPlace(int i)
{
    return { 15 * i - 5, kTableTop };
}
// Card k (0 .. count - 1) of a row of `count` cards of the given width that must end before
// `limit` (the row rule of RowLayout.h).
QPoint RowCardPlace(int k, int count, int limit, int cardWidth, int top);
// The computer's backs along the top, ending before the deck.
QPoint ComputerCardPlace(int k, int count, int cardWidth);

// The computer's row of backs (empty without cards), the deck with the trump under it (its place
// also once the deck is gone), and the place 1..TableCount of the topmost card in play under
// `point` (0 for none), for cards of the size `card`.
QRect ComputerHandArea(const TGameState& state, QSize card);
QRect DeckArea(const TGameState& state, QSize card);
int TableCardAt(const TGameState& state, QPoint point, QSize card);

} // namespace TableLayout
