#include "Game.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

TGame::TGame(IRandomSource& random, IGameObserver& observer)
    : m_random(random)
    , m_observer(typeid(observer) == typeid(TNullObserver) ? nullptr : &observer)
{ }

TGame::TGame(const TGame& game, IRandomSource& random, ISeat& computer)
    : SoundOn(game.SoundOn)
    , AnimationOn(game.AnimationOn)
    , m_random(random)
    , m_observer(nullptr)
    , m_computer(&computer)
    , m_state(game.m_state)
    , m_stage(game.m_stage)
    , m_actionButtonVisible(game.m_actionButtonVisible)
    , m_answer(game.m_answer)
    , m_tableSet(game.m_tableSet)
    , m_tableByComputer(game.m_tableByComputer)
    , m_known { game.m_known[0], game.m_known[1] }
{ }

TGame::TGame(const TGame& game)
    : TGame(game, game.m_random, *game.m_computer)
{
    DeferAnswers = game.DeferAnswers;
    m_observer = game.m_observer;
    if (game.m_computer == &game.m_classic)
        m_computer = &m_classic;
}

void TGame::SetPosition(const TGameState& state, TStage stage)
{
    m_state = state;
    m_stage = stage;
    m_actionButtonVisible = stage != TStage::PlayerAttacks || state.TableCount > 0;
    ClearTable();
    m_state.TableCount = state.TableCount;
    m_known[0] = m_known[1] = {};
    m_answer = TAnswer::None;
    // The attacker laid the odd places, the defender the even ones.
    const bool computerAttacked = stage == TStage::PlayerDefends;
    for (int i = 1; i <= std::min<int>(state.TableCount, 36); ++i) {
        m_tableSet.add(state.TableCards[i]);
        if ((i % 2 == 1) == computerAttacked)
            m_tableByComputer.add(state.TableCards[i]);
    }
}

bool TGame::isConsistent() const
{
    const TGameState& s = m_state;
    if (s.PlayerHand.count() != s.PlayerCount || s.ComputerHand.count() != s.ComputerCount)
        return false;
    if (s.DeckCount > 36 || s.TableCount > 36)
        return false;
    if (s.Deck[1] == 0) // never dealt: nothing anywhere
        return s.DeckCount == 0 && s.TableCount == 0 && s.PlayerCount == 0 && s.ComputerCount == 0
            && s.Discards.empty() && s.TrumpCards.empty();

    // Every card exactly once over the five places; the table's set holds the table's cards.
    int seen[37] = {};
    for (int i = 1; i <= s.DeckCount; ++i)
        ++seen[s.Deck[i]];
    TCardSet onTable;
    for (int i = 1; i <= s.TableCount; ++i) {
        ++seen[s.TableCards[i]];
        onTable.add(s.TableCards[i]);
    }
    if (onTable != m_tableSet || !(m_tableByComputer & ~m_tableSet).empty())
        return false;
    // A card known to be in a hand is in it.
    if (!(m_known[int(TSide::Player)] & ~s.PlayerHand).empty()
        || !(m_known[int(TSide::Computer)] & ~s.ComputerHand).empty())
        return false;
    for (TCardSet set : { s.PlayerHand, s.ComputerHand, s.Discards })
        for (TCardNo c : set)
            ++seen[c];
    if (seen[0] != 0)
        return false;
    for (int c = 1; c <= 36; ++c)
        if (seen[c] != 1)
            return false;
    if (s.TrumpCards != SuitCards(SuitOf(s.Deck[1])))
        return false;

    // A command stopped where the computer answers: the player's card, the end of the bout or the
    // deal is done, and the stage is not yet what the answer makes it (after a deal the computer
    // leads into, still the stage before the deal).
    if (m_answer != TAnswer::None)
        return true;
    switch (m_stage) {
    case TStage::Idle:
        return true;
    case TStage::PlayerAttacks: // every card on the table is beaten; both sides still hold cards
        return s.TableCount % 2 == 0 && s.PlayerCount > 0 && s.ComputerCount > 0
            && s.AttacksLeft > 0;
    case TStage::PlayerDefends: // one unbeaten card, the last one laid
        return s.TableCount % 2 == 1 && s.PlayerCount > 0 && m_actionButtonVisible;
    case TStage::ComputerTakes:
        return s.TableCount >= 1 && s.PlayerCount > 0 && s.AttacksLeft > 0 && m_actionButtonVisible;
    default:
        return false;
    }
}
