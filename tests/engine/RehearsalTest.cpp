// A command rehearsed on an unwatched copy of the game, with the computer's decisions recorded,
// then run on the game itself with those decisions given back, must do exactly what the command
// does when the computer decides as it goes: the window thinks off its thread this way.
#include "Game.h"
#include "Mt64Random.h"
#include "RecordingObserver.h"
#include "RecordingSeat.h"
#include "ReplayingSeat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {

// A computer that lays any legal card or passes at random: a seat other than the classic rules,
// whose choices depend on its stream.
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

using TCommand = std::function<void(TGame&)>;

// The player's next command, chosen the same way for both games.
TCommand NextCommand(const TGame& game, std::mt19937_64& player)
{
    const TCardSet legal = game.LegalCards();
    const std::uint64_t roll = player();
    if (game.Stage() == TStage::Idle)
        return [](TGame& g) { g.PressActionButton(); };
    if (roll % 4 != 0 && !legal.empty()) {
        const int card = *std::next(legal.begin(), int((roll >> 8) % std::uint64_t(legal.count())));
        return [card](TGame& g) { g.PlayCard(card); };
    }
    return [](TGame& g) { g.PressActionButton(); };
}

TEST(Rehearsal, ReplayedDecisionsDoWhatTheSeatDidAsItWent)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        TMt64Random directDeals(seed), rehearsedDeals(seed);
        TRecordingObserver directEvents, rehearsedEvents;
        TGame direct(directDeals, directEvents), rehearsed(rehearsedDeals, rehearsedEvents);
        TRandomSeat directSeat(seed), thinkingSeat(seed);
        direct.SetComputer(directSeat);
        std::mt19937_64 directPlayer(seed), rehearsedPlayer(seed);
        int gamesEnded = 0;
        for (int step = 0; step < 400 && gamesEnded < 3; ++step) {
            NextCommand(direct, directPlayer)(direct);

            const TCommand command = NextCommand(rehearsed, rehearsedPlayer);
            // The rehearsal deals from a copy of the deal's stream and reports nothing.
            TMt64Random dealCopy = rehearsedDeals;
            TRecordingSeat recorder(thinkingSeat);
            TGame copy(rehearsed, dealCopy, recorder);
            const std::size_t eventsBefore = rehearsedEvents.Events.size();
            command(copy);
            ASSERT_EQ(rehearsedEvents.Events.size(), eventsBefore) << "the rehearsal reported";
            TReplayingSeat replay(recorder.Decisions());
            rehearsed.SetComputer(replay);
            command(rehearsed);
            ASSERT_TRUE(replay.Done());
            ASSERT_TRUE(copy.State() == rehearsed.State());

            ASSERT_TRUE(direct.State() == rehearsed.State()) << "step " << step;
            ASSERT_EQ(direct.Stage(), rehearsed.Stage());
            ASSERT_EQ(directEvents.Events, rehearsedEvents.Events);
            if (direct.Stage() == TStage::Idle)
                ++gamesEnded;
        }
        EXPECT_EQ(gamesEnded, 3);
    }
}

TEST(Rehearsal, ACopyOfAClassicGameKeepsItsOwnRules)
{
    TMt64Random deals(5);
    TNullObserver none;
    auto original = std::make_unique<TGame>(deals, none);
    original->NewGame();
    TGame copy = *original;
    original.reset();
    // Were the copy's computer still the original's rules, this would read a destroyed game.
    for (int i = 0; i < 200 && copy.Stage() != TStage::Idle; ++i) {
        const TCardSet legal = copy.LegalCards();
        if (legal.empty())
            copy.PressActionButton();
        else
            copy.PlayCard(legal.lowest());
    }
    EXPECT_EQ(copy.Stage(), TStage::Idle);
}

} // namespace
