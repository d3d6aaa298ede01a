#include "GameSession.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <iterator>
#include <mutex>
#include <random>
#include <stdexcept>

namespace {

// A computer that lays any legal card or passes at random, from a stream of its own: a seat
// whose choices a second seat of the same seed repeats.
class TRandomSeat final : public ISeat
{
public:
    explicit TRandomSeat(std::uint64_t seed)
        : m_random(seed)
    { }
    TCardNo Decide(const TSeatView& view) override
    {
        const TCardSet legal = view.Legal();
        const int choices = legal.count() + (view.CanPass() ? 1 : 0);
        const int pick = int(m_random() % std::uint64_t(choices));
        return pick < legal.count() ? *std::next(legal.begin(), pick) : TCardNo(0);
    }

private:
    std::mt19937_64 m_random;
};

// A seat that fails: it throws, or it answers with a card the rules refuse.
class TFailingSeat final : public ISeat
{
public:
    explicit TFailingSeat(bool throws)
        : m_throws(throws)
    { }
    TCardNo Decide(const TSeatView& view) override
    {
        if (m_throws)
            throw std::runtime_error("out of memory for its table");
        // A card of the other side's: never legal.
        return (TCardSet::all() & ~view.Hand()).lowest();
    }

private:
    bool m_throws;
};

// The owner's side of a thinking computer, without a window: the session's `found` call, from
// the thinking thread, is waited for as an event, never for a time.
class TThinkingOwner
{
public:
    explicit TThinkingOwner(TGameSession& session)
    {
        session.ThinkOffThread([this] {
            const std::lock_guard lock(m_mutex);
            m_found = true;
            m_changed.notify_all();
        });
    }
    void AwaitFound()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_found; });
        m_found = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_found = false;
};

// A seat that holds its first decision until released, so that a test can act while the computer
// is certainly thinking; then it plays as the classic computer does.
class TGatedSeat final : public ISeat
{
public:
    TCardNo Decide(const TSeatView& view) override
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
        ++Decisions;
        return m_classic.Decide(view);
    }
    void Open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int Decisions = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    TClassicComputer m_classic;
};

// The player's next command, the same for two sessions given the same stream: a legal card, or
// the button (also a refused one, now and then).
void PlayerMoves(TGameSession& session, std::mt19937_64& player)
{
    const TCardSet legal = session.Game().LegalCards();
    const std::uint64_t roll = player();
    if (session.Game().Stage() == TStage::Idle || roll % 4 == 0 || legal.empty())
        session.PressActionButton();
    else
        session.PlayCard(
            *std::next(legal.begin(), int((roll >> 8) % std::uint64_t(legal.count()))));
}

// A game whose computer thinks off the caller's thread does, report by report, what a game whose
// computer answers within the command does, with both rule sets.
TEST(GameSession, ThinkingOffTheThreadPlaysWhatTheCommandWouldHave)
{
    for (const TRuleSet rules : { TRuleSet::Classic, TRuleSet::Passing })
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " rules " << int(rules));
            TRecordingObserver directEvents, thinkingEvents;
            TGameSession direct(seed, directEvents), thinking(seed, thinkingEvents);
            TRandomSeat directSeat(seed), thinkingSeat(seed);
            direct.SetComputerSeat(&directSeat);
            thinking.SetComputerSeat(&thinkingSeat);
            TThinkingOwner owner(thinking);
            direct.SetRules({ rules });
            thinking.SetRules({ rules });
            std::mt19937_64 directPlayer(seed), thinkingPlayer(seed);
            int thought = 0;
            for (int step = 0; step < 300; ++step) {
                PlayerMoves(direct, directPlayer);
                PlayerMoves(thinking, thinkingPlayer);
                if (thinking.Thinking()) {
                    ++thought;
                    // Meanwhile the player's commands take nothing.
                    ASSERT_TRUE(thinking.Game().LegalCards().empty());
                    owner.AwaitFound();
                    ASSERT_EQ(thinking.PerformThought(), std::nullopt);
                    ASSERT_FALSE(thinking.Thinking());
                }
                ASSERT_TRUE(direct.Game().State() == thinking.Game().State()) << "step " << step;
                ASSERT_EQ(direct.Game().Stage(), thinking.Game().Stage());
                ASSERT_EQ(directEvents.Events, thinkingEvents.Events) << "step " << step;
            }
            EXPECT_GT(thought, 20);
        }
}

// The opponent chosen while the computer thinks takes the chair from its next decision on: the
// move in hand is the thinking seat's, whole.
TEST(GameSession, AnOpponentChosenWhileTheComputerThinksPlaysFromTheNextMove)
{
    TNullObserver none;
    TGameSession session(3, none);
    TGatedSeat gated;
    session.SetComputerSeat(&gated);
    TThinkingOwner owner(session);
    std::mt19937_64 player(3);
    // Play until the computer is first asked.
    session.NewGame();
    for (int n = 0; n < 50 && !session.Thinking(); ++n)
        PlayerMoves(session, player);
    ASSERT_TRUE(session.Thinking());

    TRandomSeat next(9);
    session.SetComputerSeat(&next);
    session.ChooseOpponent(TOpponent::Strong);
    EXPECT_EQ(session.Opponent(), TOpponent::Strong);
    gated.Open();
    owner.AwaitFound();
    EXPECT_EQ(session.PerformThought(), std::nullopt);
    const int gatedDecisions = gated.Decisions;
    EXPECT_GT(gatedDecisions, 0);
    EXPECT_TRUE(session.Game().isConsistent());

    // The gated seat is asked no more: the seat chosen meanwhile plays on.
    for (int n = 0; n < 200 && session.Game().Stage() != TStage::Idle; ++n) {
        PlayerMoves(session, player);
        if (session.Thinking()) {
            owner.AwaitFound();
            ASSERT_EQ(session.PerformThought(), std::nullopt);
        }
    }
    EXPECT_EQ(gated.Decisions, gatedDecisions);
}

// A seat that fails while it thinks (it throws, or it chooses a move the rules refuse) never
// stops the game: the fault is told to the owner, and the classic computer answers in its place,
// exactly as it would have from the same position.
TEST(GameSession, ASeatThatFailsWhileThinkingIsReplacedByTheClassicComputer)
{
    for (const bool throws : { true, false })
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(
                testing::Message() << "seed " << seed << (throws ? " throws" : " refused"));
            TRecordingObserver failingEvents, classicEvents;
            TGameSession failing(seed, failingEvents), classic(seed, classicEvents);
            TFailingSeat seat(throws);
            failing.SetComputerSeat(&seat);
            TThinkingOwner owner(failing);
            std::mt19937_64 failingPlayer(seed), classicPlayer(seed);
            int faults = 0;
            for (int step = 0; step < 150; ++step) {
                PlayerMoves(failing, failingPlayer);
                PlayerMoves(classic, classicPlayer);
                if (failing.Thinking()) {
                    owner.AwaitFound();
                    const std::optional<std::string> fault = failing.PerformThought();
                    ASSERT_TRUE(fault.has_value());
                    EXPECT_NE(fault->find(throws ? "out of memory" : "refuse"), std::string::npos)
                        << *fault;
                    ++faults;
                }
                ASSERT_FALSE(failing.Thinking());
                ASSERT_TRUE(failing.Game().isConsistent());
                ASSERT_TRUE(failing.Game().State() == classic.Game().State()) << "step " << step;
                ASSERT_EQ(failingEvents.Events, classicEvents.Events) << "step " << step;
            }
            EXPECT_GT(faults, 5);
        }
}

// While the computer thinks, the owner's commands wait their turn and then run in the order given;
// one that sets the computer thinking again keeps the rest waiting.
TEST(GameSession, CommandsWaitForTheComputersMoveInOrder)
{
    TNullObserver none;
    TGameSession session(5, none);
    TRandomSeat seat(5);
    session.SetComputerSeat(&seat);
    TThinkingOwner owner(session);
    EXPECT_FALSE(session.Wait([] {}));

    std::mt19937_64 player(5);
    session.NewGame();
    for (int n = 0; n < 50 && !session.Thinking(); ++n)
        PlayerMoves(session, player);
    ASSERT_TRUE(session.Thinking());
    std::vector<int> ran;
    EXPECT_TRUE(session.Wait([&] {
        ran.push_back(1);
        // The first waiting command plays until the computer thinks again.
        for (int n = 0; n < 50 && !session.Thinking(); ++n)
            PlayerMoves(session, player);
    }));
    EXPECT_TRUE(session.Wait([&] { ran.push_back(2); }));
    EXPECT_TRUE(ran.empty());

    owner.AwaitFound();
    ASSERT_EQ(session.PerformThought(), std::nullopt);
    session.RunWaiting();
    ASSERT_EQ(ran, std::vector<int> { 1 });
    ASSERT_TRUE(session.Thinking());
    owner.AwaitFound();
    ASSERT_EQ(session.PerformThought(), std::nullopt);
    session.RunWaiting();
    EXPECT_EQ(ran, (std::vector<int> { 1, 2 }));
}

// A seed deals the same in any session, also after a reseed; a chosen deck is laid out once, and
// the deal after it is the stream's again.
TEST(GameSession, DealsOfASeedAndOfAChosenDeck)
{
    TNullObserver none;
    TGameSession fresh(42, none), reseeded(7, none);
    reseeded.NewGame();
    reseeded.Reseed(42);
    fresh.NewGame();
    reseeded.NewGame();
    EXPECT_TRUE(fresh.Game().State().Deck == reseeded.Game().State().Deck);
    EXPECT_EQ(fresh.Game().State().Hands[kPlayerSeat], reseeded.Game().State().Hands[kPlayerSeat]);

    std::array<TCardNo, 36> order;
    for (int i = 0; i < 36; ++i)
        order[std::size_t(i)] = TCardNo(36 - i);
    fresh.NewGameWithDeck(order);
    const TGameState& dealt = fresh.Game().State();
    EXPECT_EQ(dealt.Deck[1], order[0]) << "the first card lies under the deck";
    for (int i = 1; i <= dealt.DeckCount; ++i)
        EXPECT_EQ(dealt.Deck[std::size_t(i)], order[std::size_t(i - 1)]) << "position " << i;

    // Both sessions have drawn one deal since the seed; the chosen deck took no draw.
    fresh.NewGame();
    reseeded.NewGame();
    EXPECT_TRUE(fresh.Game().State().Deck == reseeded.Game().State().Deck);
}

// The hint is one of the player's moves, and the button when there is nothing to decide.
TEST(GameSession, TheHintIsAMoveThePlayerHas)
{
    TNullObserver none;
    TOpponentBudgets small;
    small.strong = TSearchBudget::Strong();
    small.strong.samples = 4;
    TGameSession session(11, none, small);
    EXPECT_EQ(session.Hint().move, TMove::Pass()) << "no game runs";
    session.NewGame();
    std::mt19937_64 player(11);
    for (int n = 0; n < 60 && session.Game().Stage() != TStage::Idle; ++n) {
        const TGameSession::THint hint = session.Hint();
        if (hint.view.Decision() != TDecision::None)
            EXPECT_TRUE(hint.view.Moves().contains(hint.move));
        PlayerMoves(session, player);
    }
}

} // namespace
