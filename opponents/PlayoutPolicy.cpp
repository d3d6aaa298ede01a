// The rule of thumb that plays sampled games to their end. It has to be fast and to play
// sensibly for both sides; the search, not this rule, decides the moves of a seat.
//
// Every card has a cost to give away: its rank, and nine more for a trump. A side leads its
// cheapest card. While the deck lasts it adds to an attack, or throws in to a side that takes,
// only cards below a queen that are not trumps; once the deck is empty it sheds every card it
// can. It beats with its cheapest card that beats, and refuses to beat (it takes) only early in
// the game with nothing but a trump of queen or higher, when one card lies on the table.
#include "PlayoutPolicy.h"

namespace {

constexpr int kQueen = 6; // rank index: 0 six .. 8 ace

TCardNo Shed(TCardSet legal, const TPlayState& s)
{
    const TCardSet trumps = s.Trumps();
    if (s.DeckCount() == 0)
        return TPlayoutPolicy::Cheapest(legal, trumps);
    const TCardNo card = TPlayoutPolicy::Cheapest(legal & ~trumps, trumps);
    return card != 0 && RankOf(card) < kQueen ? card : 0;
}

} // namespace

TCardNo TPlayoutPolicy::Cheapest(TCardSet cards, TCardSet trumps)
{
    // Plain cards before trumps; within each, the lowest number is the lowest rank.
    const TCardSet plain = cards & ~trumps;
    const TCardSet pool = plain.empty() ? cards : plain;
    // The lowest rank: the lowest number. Ties of rank break by suit, which costs nothing.
    return pool.lowest();
}

TCardNo TPlayoutPolicy::Choose(const TPlayState& s)
{
    const TCardSet legal = s.Legal();
    const TCardSet trumps = s.Trumps();
    switch (s.Decision()) {
    case TDecision::Lead:
        return Cheapest(legal, trumps);
    case TDecision::Add:
    case TDecision::ThrowIn:
        return Shed(legal, s);
    case TDecision::Defend: {
        const TCardNo card = Cheapest(legal, trumps);
        if (card != 0 && s.DeckCount() > 6 && trumps.contains(card) && RankOf(card) >= kQueen
            && s.Table().count() == 1)
            return 0;
        return card;
    }
    case TDecision::None:
        break;
    }
    return 0;
}

TPlayResult TPlayoutPolicy::PlayOut(TPlayState state)
{
    while (!state.IsOver())
        state.Play(Choose(state));
    return state.Result();
}
