// How the classic computer plays.
//
// It has no memory and no look-ahead: every choice is the lowest card that qualifies, walking
// the card numbers upwards (so the lowest rank, and within a rank diamonds, clubs, spades,
// hearts). It keeps its trumps back: it never adds a trump to an attack, leads a trump only from
// a hand of nothing but trumps, and beats with a trump only when it holds no higher card of the
// attacked suit. It always beats when it can and never takes by choice. When the player takes,
// it throws in what matches, lowest first, for as long as the game lets it (up to one card fewer
// than the player holds). Without randomness, one deal always gives one game.
//
// Each of these is one rule over the cards the position allows (FromLegal, which a play on the
// position alone asks):
// the lowest plain card allowed, and only when leading or beating the lowest trump. Leading, the
// whole hand is allowed; adding, the cards of the table's ranks; beating a plain card, the higher
// cards of its suit (all plain) and every trump; beating a trump, the higher trumps.
//
// With passing it passes the attack on when that spares it a trump or the table: when it would
// otherwise beat with a trump or take, it passes with its lowest plain card of the rank, and when
// it would otherwise take and holds only a trump of the rank, with that trump (a trump given up
// to the table is better than the whole table taken). A plain card beaten with a plain card stays
// beaten: passing then only hands the other side a card it may throw back.

#include "ClassicComputer.h"

TCardNo TClassicComputer::Lead(TCardSet hand, TCardSet trumps)
{
    const TCardSet plain = hand & ~trumps;
    return plain.empty() ? hand.lowest() : plain.lowest();
}

// Only non-trumps of a rank already on the table join a bout, as an addition or a throw-in.
TCardNo TClassicComputer::Add(TCardSet hand, TCardSet trumps, TCardSet table)
{
    return (hand & ~trumps & SameRanks(table)).lowest();
}

TCardNo TClassicComputer::Defend(TCardSet hand, TCardSet trumps, TCardNo attacker)
{
    const TCardSet higher = TCardSet::above(attacker);
    if (trumps.contains(attacker))
        return (hand & trumps & higher).lowest();
    // A higher card of the suit comes before any trump, even a lower-numbered one.
    const TCardNo sameSuit = (hand & SuitCards(SuitOf(attacker)) & higher).lowest();
    return sameSuit != 0 ? sameSuit : (hand & trumps).lowest();
}

TCardNo TClassicComputer::Decide(
    TDecision decision, TCardSet hand, TCardSet trumps, TCardSet table, TCardNo last)
{
    switch (decision) {
    case TDecision::Lead:
        return Lead(hand, trumps);
    case TDecision::Add:
    case TDecision::ThrowIn:
        return Add(hand, trumps, table);
    case TDecision::Defend:
        return Defend(hand, trumps, last);
    case TDecision::None:
        break;
    }
    return 0;
}

TMove TClassicComputer::PassOrBeat(TCardNo beat, TCardSet transfers, TCardSet trumps)
{
    const bool spare = beat == 0 || trumps.contains(beat);
    if (!spare)
        return TMove::Lay(beat);
    const TCardSet plain = transfers & ~trumps;
    if (!plain.empty())
        return TMove::Transfer(plain.lowest());
    if (beat == 0)
        return TMove::Transfer(transfers.lowest());
    return TMove::Lay(beat);
}

TCardNo TClassicComputer::Decide(const TSeatView& view)
{
    return Decide(view.Decision(), view.Hand(), view.Trumps(), view.Table(), view.Target());
}

TMove TClassicComputer::DecideMove(const TSeatView& view)
{
    const TCardNo card = Decide(view);
    if (view.Transfers().empty())
        return TMove::Of(card);
    return PassOrBeat(card, view.Transfers(), view.Trumps());
}
