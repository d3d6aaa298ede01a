#include "Game.h"

#include <cstring>

// The public part of the game as one side sees it; what it has to decide is filled in by the
// caller.
TSeatView TGame::ViewFor(TSeatNo side) const
{
    return ViewOf(m_play, side);
}

TSeatView TGame::ViewOf(const TPlayState& play, TSeatNo side)
{
    const TGameState& s = play.Cards();
    TSeatView view;
    view.m_seat = side;
    // The whole row at once: a fixed-size copy is a few moves, a counted one a loop.
    std::memcpy(view.m_table.data(), &s.TableCards[1], view.m_table.size());
    view.m_tableCount = s.TableCount;
    view.m_tableSet = play.Table();
    view.m_tableBy = play.LaidBy();
    view.m_hand = play.Hand(side);
    view.m_discards = s.Discards;
    view.m_trumps = s.TrumpCards;
    view.m_trumpCard = s.Deck[1];
    view.m_deckCount = s.DeckCount;
    view.m_counts = s.Counts;
    for (int i = 0; i < play.Rules().Seats(); ++i)
        if (TSeatNo(i) != side)
            view.m_known[TSeatNo(i)] = play.Known(TSeatNo(i));
    view.m_phase = play.Phase();
    view.m_attacker = play.Attacker();
    view.m_boutAllowance = std::uint8_t(play.Allowance());
    view.m_unbeaten = play.Unbeaten();
    view.m_rules = play.Rules();
    return view;
}

// The computer's allowance needs nothing beyond the position: one while it defends, else its
// attack's (for its throw-ins, what is left of them).
TSeatView TGame::ComputerView(const TPlayState& play)
{
    TSeatView view = ViewOf(play, kComputerSeat);
    const TLegalMoves legal = play.Moves();
    view.m_decision = play.Decision();
    view.m_legal = legal.lay;
    view.m_canPass = legal.pass;
    view.m_transfer = legal.transfer;
    view.m_allowance = std::uint8_t(play.Phase() == TPhase::Defend ? 1 : play.Allowance());
    return view;
}

TSeatView TGame::PlayerView() const
{
    TSeatView view = ViewFor(kPlayerSeat);
    // A card that both beats and passes the attack on is in both sets.
    const TCardSet legal = LegalCards();
    view.m_legal = legal & m_play.Legal();
    view.m_transfer = legal & m_play.Transfers();
    view.m_canPass = ActionButtonVisible();
    view.m_allowance = m_play.Cards().AttacksLeft;
    switch (Stage()) {
    case TStage::PlayerAttacks:
        view.m_decision = m_play.Cards().TableCount == 0 ? TDecision::Lead : TDecision::Add;
        break;
    case TStage::PlayerDefends:
        view.m_decision = TDecision::Defend;
        view.m_allowance = 1;
        break;
    case TStage::ComputerTakes:
        view.m_decision = TDecision::ThrowIn;
        break;
    default:
        view.m_canPass = false;
        view.m_allowance = 0;
        break;
    }
    return view;
}
