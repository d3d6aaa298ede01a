#include "Game.h"

#include <cstring>

// The public part of the game as one side sees it; what it has to decide is filled in by the
// caller.
TSeatView TGame::ViewFor(TSide side) const
{
    const TGameState& s = m_state;
    TSeatView view;
    view.m_side = side;
    // The whole row at once: a fixed-size copy is a few moves, a counted one a loop.
    std::memcpy(view.m_table.data(), &s.TableCards[1], view.m_table.size());
    view.m_tableCount = s.TableCount;
    view.m_tableSet = m_tableSet;
    view.m_tableByOther
        = side == TSide::Player ? m_tableByComputer : m_tableSet & ~m_tableByComputer;
    view.m_hand = side == TSide::Player ? s.PlayerHand : s.ComputerHand;
    view.m_discards = s.Discards;
    view.m_trumps = s.TrumpCards;
    view.m_trumpCard = s.Deck[1];
    view.m_deckCount = s.DeckCount;
    view.m_otherCount = side == TSide::Player ? s.ComputerCount : s.PlayerCount;
    view.m_otherKnown = m_known[int(Other(side))];
    return view;
}

TSeatView TGame::PlayerView() const
{
    TSeatView view = ViewFor(TSide::Player);
    view.m_legal = LegalCards();
    view.m_canPass = m_actionButtonVisible;
    view.m_allowance = m_state.AttacksLeft;
    switch (m_stage) {
    case TStage::PlayerAttacks:
        view.m_decision = m_state.TableCount == 0 ? TDecision::Lead : TDecision::Add;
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
