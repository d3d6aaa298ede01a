// A game that defers the computer's answers stops each command where the computer is to decide;
// the answer rehearsed on an unwatched copy of the game, with the computer's decisions recorded,
// then given on the game itself with those decisions replayed, must do exactly what the command
// does when the computer decides as it goes. The window thinks off its thread this way.
#include "Game.h"
#include "Mt64Random.h"
#include "RecordingObserver.h"
#include "RecordingSeat.h"
#include "ReplayingSeat.h"

#include <gtest/gtest.h>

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

// The player's next move, chosen the same way for both games: a card, or 0 for the button.
int NextCard(const TGame& game, std::mt19937_64& player)
{
    const TCardSet legal = game.LegalCards();
    const std::uint64_t roll = player();
    if (game.Stage() == TStage::Idle || roll % 4 == 0 || legal.empty())
        return 0;
    return *std::next(legal.begin(), int((roll >> 8) % std::uint64_t(legal.count())));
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
        rehearsed.DeferAnswers = true;
        std::mt19937_64 directPlayer(seed), rehearsedPlayer(seed);
        int gamesEnded = 0;
        for (int step = 0; step < 400 && gamesEnded < 3; ++step) {
            const int directCard = NextCard(direct, directPlayer);
            if (directCard != 0)
                direct.PlayCard(directCard);
            else
                direct.PressActionButton();

            // The window's game stops where the computer is to answer, and the answer is
            // rehearsed.
            const int card = NextCard(rehearsed, rehearsedPlayer);
            if (card != 0)
                rehearsed.PlayCard(card);
            else
                rehearsed.PressActionButton();
            if (!rehearsed.AnswerPending()) {
                ASSERT_TRUE(direct.State() == rehearsed.State()) << "step " << step;
                ASSERT_EQ(directEvents.Events, rehearsedEvents.Events);
                if (direct.Stage() == TStage::Idle)
                    ++gamesEnded;
                continue;
            }
            // Half a command takes no other command.
            const TGameState owing = rehearsed.State();
            ASSERT_TRUE(rehearsed.LegalCards().empty());
            ASSERT_FALSE(rehearsed.PlayCard(card != 0 ? card : 1));
            rehearsed.PressActionButton();
            ASSERT_TRUE(rehearsed.State() == owing);

            // The rehearsal deals from a copy of the deal's stream and reports nothing.
            TMt64Random dealCopy = rehearsedDeals;
            TRecordingSeat recorder(thinkingSeat);
            TGame copy(rehearsed, dealCopy, recorder);
            const std::size_t eventsBefore = rehearsedEvents.Events.size();
            copy.Answer();
            ASSERT_EQ(rehearsedEvents.Events.size(), eventsBefore) << "the rehearsal reported";
            TReplayingSeat replay(recorder.Decisions());
            rehearsed.SetComputer(replay);
            rehearsed.Answer();
            ASSERT_TRUE(replay.Done());
            ASSERT_FALSE(rehearsed.AnswerPending());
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
