#include "Game.h"

#include <cstring>

// The public part of the game as one side sees it; what it has to decide is filled in by the
// caller.
TSeatView TGame::ViewFor(TSide side) const
{
    const TGameState& s = m_play.Cards();
    TSeatView view;
    view.m_side = side;
    // The whole row at once: a fixed-size copy is a few moves, a counted one a loop.
    std::memcpy(view.m_table.data(), &s.TableCards[1], view.m_table.size());
    view.m_tableCount = s.TableCount;
    view.m_tableSet = m_play.Table();
    view.m_tableByOther = m_play.TableBy(Other(side));
    view.m_hand = m_play.Hand(side);
    view.m_discards = s.Discards;
    view.m_trumps = s.TrumpCards;
    view.m_trumpCard = s.Deck[1];
    view.m_deckCount = s.DeckCount;
    view.m_otherCount = std::uint8_t(m_play.Count(Other(side)));
    view.m_otherKnown = m_play.Known(Other(side));
    view.m_phase = m_play.Phase();
    view.m_attacker = m_play.Attacker();
    view.m_boutAllowance = std::uint8_t(m_play.Allowance());
    return view;
}

// How many more cards the side may lay in the bout, as its view has always said: one while it
// defends; its attack's allowance otherwise (the player's as the record counts it).
int TGame::AllowanceFor(TSide side) const
{
    if (m_play.Phase() == TPhase::Defend)
        return 1;
    return side == TSide::Player ? m_play.Cards().AttacksLeft : m_play.Allowance();
}

TSeatView TGame::PlayerView() const
{
    TSeatView view = ViewFor(TSide::Player);
    view.m_legal = LegalCards();
    view.m_canPass = m_actionButtonVisible;
    view.m_allowance = m_play.Cards().AttacksLeft;
    switch (m_stage) {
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
