// The rule of thumb that plays sampled games to their end. It has to be fast and to play
// sensibly for both sides; the search, not this rule, decides the moves of a seat.
//
// Every card has a cost to give away: its rank, and nine more for a trump. A side leads its
// cheapest card, or a card of a pair it holds when that pair is at most two ranks above the
// cheapest: a pair lets it go on with the attack. While the deck lasts it adds to an attack any
// card that is not a trump, and throws in to a side that takes only cards below a queen that are
// not trumps; once the deck is empty it sheds every card it can. It always beats, with its
// cheapest card that beats; with passing it passes the attack on with a plain card instead of
// beating with a trump or taking.
//
// Each of these was chosen by the strength of the search that uses it, on paired deals against
// the classic rules: adding every plain card and leading pairs won clearly more games than adding
// only the low ones and leading the cheapest card; refusing to beat with a high trump early in the
// game won no more than always beating. Rules that look at the other hand (which a play-out can
// see) made the search weaker: they value moves for a game the seat does not play.
#include "PlayoutPolicy.h"

#include <cstdint>

namespace {

constexpr int kQueen = 6; // rank index: 0 six .. 8 ace
// How far above its cheapest card a side still leads a pair.
constexpr int kPairReach = 2;

TCardNo Shed(TCardSet legal, const TPlayState& s, bool lowOnly)
{
    const TCardSet trumps = s.Trumps();
    if (s.DeckCount() == 0)
        return TPlayoutPolicy::Cheapest(legal, trumps);
    const TCardNo card = TPlayoutPolicy::Cheapest(legal & ~trumps, trumps);
    return card != 0 && (!lowOnly || RankOf(card) < kQueen) ? card : 0;
}

TCardNo Lead(TCardSet hand, TCardSet trumps)
{
    const TCardSet plain = hand & ~trumps;
    const TCardSet pool = plain.empty() ? hand : plain;
    const TCardNo cheapest = pool.lowest();
    for (TCardNo card : pool) {
        if (RankOf(card) > RankOf(cheapest) + kPairReach)
            break;
        // Two or more of the rank: clearing the lowest still leaves one (no population count,
        // a library call on the baseline processor).
        const std::uint64_t rank = (pool & SameRank(card)).mask();
        if ((rank & (rank - 1)) != 0)
            return card;
    }
    return cheapest;
}

// With passing, a side passes the attack on with a plain card of the rank rather than beat with a
// trump or take: the other side then has the whole table to answer.
TCardNo PassOrBeat(TCardNo beat, TCardSet transfers, TCardSet trumps)
{
    if (beat != 0 && !trumps.contains(beat))
        return beat;
    const TCardSet plain = transfers & ~trumps;
    return plain.empty() ? beat : TMove::Transfer(plain.lowest()).Code();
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
        return Lead(legal, trumps);
    case TDecision::Add:
        return Shed(legal, s, false);
    case TDecision::ThrowIn:
        return Shed(legal, s, true);
    case TDecision::Defend: {
        const TCardNo beat = Cheapest(legal, trumps);
        if (!s.Rules().Passing()) [[likely]]
            return beat;
        return PassOrBeat(beat, s.Transfers(), trumps);
    }
    case TDecision::None:
        break;
    }
    return 0;
}

TPlayResult TPlayoutPolicy::PlayOut(TPlayState state)
{
    // With passing, two sides that keep passing cards back and forth may never finish: a game far
    // longer than any real one counts as a draw. A classic game never comes near the limit.
    constexpr int kMoveLimit = 1000;
    for (int moves = 0; !state.IsOver(); ++moves) {
        if (moves == kMoveLimit)
            return TPlayResult::Draw();
        state.Step(Choose(state));
    }
    return state.Result();
}
