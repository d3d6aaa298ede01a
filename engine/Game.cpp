#include "Game.h"

#include <algorithm>
#include <cassert>

TGame::TGame(IRandomSource& random, IGameObserver& observer)
    : m_random(random)
    , m_observer(&observer)
{ }

TGame::TGame(const TGame& game, IRandomSource& random, ISeat& computer)
    : SoundOn(game.SoundOn)
    , AnimationOn(game.AnimationOn)
    , m_random(random)
    , m_observer(nullptr)
    , m_computer(&computer)
    , m_play(game.m_play)
    , m_nextRules(game.m_nextRules)
    , m_answerOwed(game.m_answerOwed)
    , m_thrownIn(game.m_thrownIn)
    , m_log(game.m_log)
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
    // A position set up has no deal to play it again from.
    m_log = {};
    m_answerOwed = false;
    m_thrownIn = {};
    // The attacker laid the odd places, the defender the even ones.
    const bool computerAttacked = stage == TStage::PlayerDefends;
    TPerSeat<TCardSet> laidBy;
    for (int i = 1; i <= std::min<int>(state.TableCount, 36); ++i)
        laidBy[(i % 2 == 1) == computerAttacked ? kComputerSeat : kPlayerSeat].add(
            state.TableCards[std::size_t(i)]);
    m_play.Arrange(state, laidBy, kPlayerSeat, TPhase::Over, 0, m_nextRules);
    ArrangePhase(stage);
}

void TGame::SetStage(TStage stage)
{
    if (stage < TStage::Idle || stage > TStage::ComputerTakes)
        return;
    // The player's attack begins with as many cards as the computer holds.
    if (stage == TStage::PlayerAttacks)
        m_play.ShowAttacksLeft(m_play.Count(kComputerSeat));
    ArrangePhase(stage);
    Report(&IGameObserver::StageChanged, Stage(), ActionButtonVisible());
}

// The one place a stage is read as a phase: a position set up by hand. While the player attacks
// (or throws in as the computer takes) his allowance is the record's count of attacks left;
// while the computer attacks, it may lay as many cards as the player can still answer.
void TGame::ArrangePhase(TStage stage)
{
    const TGameState s = m_play.Cards();
    const TPerSeat<TCardSet> laidBy = m_play.LaidBy();
    const bool unbeaten = s.TableCount % 2 == 1;
    switch (stage) {
    case TStage::Idle:
        m_play.Arrange(s, laidBy, kPlayerSeat, TPhase::Over, 0, m_play.Rules());
        return;
    case TStage::PlayerAttacks:
        m_play.Arrange(s, laidBy, kPlayerSeat,
            s.TableCount == 0 ? TPhase::Lead : TPhase::Add, s.AttacksLeft, m_play.Rules());
        return;
    case TStage::PlayerDefends:
        m_play.Arrange(s, laidBy, kComputerSeat,
            s.TableCount == 0 ? TPhase::Lead
                : unbeaten    ? TPhase::Defend
                              : TPhase::Add,
            s.Counts[kPlayerSeat] - (unbeaten ? 1 : 0), m_play.Rules());
        return;
    case TStage::ComputerTakes:
        m_play.Arrange(
            s, laidBy, kPlayerSeat, TPhase::ThrowIn, s.AttacksLeft, m_play.Rules());
        return;
    }
}

bool TGame::isConsistent() const
{
    const TGameState& s = m_play.Cards();
    if (s.Hands[kPlayerSeat].count() != s.Counts[kPlayerSeat]
        || s.Hands[kComputerSeat].count() != s.Counts[kComputerSeat])
        return false;
    if (s.DeckCount > 36 || s.TableCount > 36)
        return false;
    if (s.Deck[1] == 0) // never dealt: nothing anywhere
        return s.DeckCount == 0 && s.TableCount == 0 && s.Counts[kPlayerSeat] == 0
            && s.Counts[kComputerSeat] == 0 && s.Discards.empty() && s.TrumpCards.empty();

    // Every card exactly once over the five places; the table's set holds the table's cards.
    int seen[37] = {};
    for (int i = 1; i <= s.DeckCount; ++i)
        ++seen[s.Deck[i]];
    TCardSet onTable;
    for (int i = 1; i <= s.TableCount; ++i) {
        ++seen[s.TableCards[i]];
        onTable.add(s.TableCards[i]);
    }
    if (onTable != m_play.Table() || !(TableByComputer() & ~onTable).empty())
        return false;
    for (TCardSet set : { s.Hands[kPlayerSeat], s.Hands[kComputerSeat], s.Discards })
        for (TCardNo c : set)
            ++seen[c];
    if (seen[0] != 0)
        return false;
    for (int c = 1; c <= 36; ++c)
        if (seen[c] != 1)
            return false;
    if (s.TrumpCards != SuitCards(SuitOf(s.Deck[1])))
        return false;

    // A command stopped where the computer answers: the player's move, the end of the bout or the
    // deal is done, and the computer is to move.
    if (m_answerOwed)
        return m_play.ToMove() == kComputerSeat;
    // Otherwise a command leaves the player to move, or the game over. With passing the table's
    // cards no longer alternate between the sides.
    if (m_play.IsOver())
        return true;
    const bool passing = m_play.Rules().Passing();
    switch (Stage()) {
    case TStage::PlayerAttacks: // every card on the table is beaten; both sides still hold cards
        return (passing ? m_play.Unbeaten().empty() : s.TableCount % 2 == 0) && s.Counts[kPlayerSeat] > 0
            && s.Counts[kComputerSeat] > 0 && s.AttacksLeft > 0 && s.AttacksLeft == m_play.Allowance();
    case TStage::PlayerDefends: // one unbeaten card, the last one laid (passed on, several)
        // The computer's lead is still to come only after a deal taken as a step of its own.
        if (m_play.Phase() == TPhase::Lead)
            return s.TableCount == 0 && s.Counts[kPlayerSeat] > 0;
        return (passing ? !m_play.Unbeaten().empty() : s.TableCount % 2 == 1) && s.Counts[kPlayerSeat] > 0
            && m_play.Phase() == TPhase::Defend;
    case TStage::ComputerTakes:
        return s.TableCount >= 1 && s.Counts[kPlayerSeat] > 0 && s.AttacksLeft > 0
            && s.AttacksLeft == m_play.Allowance();
    default:
        return false;
    }
}
