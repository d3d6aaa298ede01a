#pragma once

#include "Seat.h"

// The computer as it has always played: the lowest card that qualifies, trumps kept back
// (ClassicComputer.cpp tells the method).
class TClassicComputer final : public ISeat
{
public:
    TCardNo Decide(const TSeatView& view) override;
    TMove DecideMove(const TSeatView& view) override;
    // The same decision from the only things it reads; `last` is the last card laid.
    static TCardNo Decide(
        TDecision decision, TCardSet hand, TCardSet trumps, TCardSet table, TCardNo last);

    // The same decision from the cards the rules allow it: the lowest plain card among them, else
    // (leading or beating) the lowest trump. Always one of `legal`, or 0.
    static TCardNo FromLegal(TDecision decision, TCardSet legal, TCardSet trumps)
    {
        const TCardSet plain = legal & ~trumps;
        if (!plain.empty())
            return plain.lowest();
        return decision == TDecision::Lead || decision == TDecision::Defend ? legal.lowest() : 0;
    }
    // The same from all the moves the rules allow, passing the attack on included.
    static TMove FromLegal(TDecision decision, const TLegalMoves& legal, TCardSet trumps)
    {
        const TCardNo card = FromLegal(decision, legal.lay, trumps);
        if (legal.transfer.empty()) [[likely]]
            return TMove::Of(card);
        return PassOrBeat(card, legal.transfer, trumps);
    }
    // With passing: pass the attack on, or beat with `beat` (0: take).
    static TMove PassOrBeat(TCardNo beat, TCardSet transfers, TCardSet trumps);

    // The four choices, from the few things they read, so that tests can name them.
    static TCardNo Lead(TCardSet hand, TCardSet trumps);
    static TCardNo Add(TCardSet hand, TCardSet trumps, TCardSet table);
    static TCardNo Defend(TCardSet hand, TCardSet trumps, TCardNo attacker);
};
