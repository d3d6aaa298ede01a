#include "SelfPlay.h"
#include "Game.h"
#include "Mt64Random.h"
#include "RecordingObserver.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <random>

namespace {

// Remembers the stage the game last announced; it must always be the game's own.
class TStageEcho : public TNullObserver
{
public:
    void StageChanged(TStage stage, bool) override { Stage = stage; }
    TStage Stage = TStage::Idle;
};

// Random players, mostly trying cards that the rules refuse, sometimes pressing the button,
// passing the attack on or switching the options, in many games, with either rule set. After every
// command: every card in one place, counts equal to set sizes, the trumps of the suit under the
// deck, the stage consistent with the hands and the same as the one last announced, a refused
// command that changed nothing, a pass taken exactly when the game offered it, and no game that
// runs for ever.
struct TRandomRun
{
    const char* name;
    TRuleSet rules;
    int games;
    std::uint64_t actionSeed;
    std::uint64_t dealSeed;
    // The mix of commands, by a roll of 0..99: a card played below `play`, passed on below `pass`,
    // the button pressed below `button`, the sound switched below `sound`, the animation above.
    int play;
    int pass;
    int button;
    int sound;
    // Passes the run must have taken, to show that it tried them at all.
    int minPasses;
};

constexpr TRandomRun kRandomRuns[] = {
    { "Classic", TRuleSet::Classic, 100000, 12345, 678, 75, 75, 97, 98, 0 },
    { "Passing", TRuleSet::Passing, 5000, 4321, 876, 45, 80, 100, 100, 101 },
};

void PrintTo(const TRandomRun& run, std::ostream* out)
{
    *out << run.name;
}

class RandomPlayers : public testing::TestWithParam<TRandomRun>
{ };

TEST_P(RandomPlayers, NeverBreakTheInvariants)
{
    constexpr int kCommandLimit = 3000;
    const TRandomRun& run = GetParam();
    std::mt19937_64 actions(run.actionSeed);
    TMt64Random deals(run.dealSeed);
    TStageEcho echo;
    TGame game(deals, echo);
    game.SetRules({ run.rules });
    long long commands = 0;
    int passes = 0;
    long long offered = 0; // commands after which the game offered a pass
    for (int g = 0; g < run.games; ++g) {
        game.NewGame();
        ASSERT_TRUE(game.isConsistent());
        int n = 0;
        while (game.Stage() != TStage::Idle) {
            ASSERT_LT(++n, kCommandLimit) << "game " << g << " does not end";
            const std::uint64_t roll = actions();
            const int choice = int(roll % 100);
            const int card = int((roll >> 8) % 38); // 0 and 37 included
            const TGameState before = game.State();
            if (choice < run.play) {
                if (!game.PlayCard(card)) {
                    ASSERT_TRUE(game.State() == before) << "a refused card changed the game";
                }
            } else if (choice < run.pass) {
                const bool offer = game.TransferCards().contains(card);
                ASSERT_EQ(game.TransferCard(card), offer);
                passes += offer;
                if (!offer) {
                    ASSERT_TRUE(game.State() == before) << "a refused pass changed the game";
                }
            } else if (choice < run.button) {
                game.PressActionButton();
            } else if (choice < run.sound) {
                game.SoundOn = !game.SoundOn;
            } else {
                game.AnimationOn = !game.AnimationOn;
            }
            ASSERT_TRUE(game.isConsistent()) << "game " << g << " after command " << n;
            ASSERT_EQ(echo.Stage, game.Stage());
            offered += !game.TransferCards().empty();
        }
        commands += n;
    }
    RecordProperty("commands", std::to_string(commands));
    RecordProperty("passes", std::to_string(passes));
    EXPECT_GE(passes, run.minPasses)
        << "the random player hardly ever passed: the test shows little";
    // The classic rules never offer a pass; with passing the game offers them.
    EXPECT_EQ(offered > 0, run.rules == TRuleSet::Passing) << offered;
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, RandomPlayers, testing::ValuesIn(kRandomRuns),
    [](const testing::TestParamInfo<TRandomRun>& run) { return std::string(run.param.name); });

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view text)
{
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash ^ 0xff; // a separator between events
}

// One number for the whole behaviour: 300 seeded games of the lowest-card player, every event of
// every game hashed in order. A change of this number is a change of how the game plays (the
// shuffle, the rules, the computer, the order of the screen's and the speakers' requests); a
// refactoring leaves it alone. When it changes on purpose, say so in the commit.
TEST(SelfPlay, SignatureOfThreeHundredGames)
{
    TMt64Random random(20261215);
    TRecordingObserver observer;
    TGame game(random, observer);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (int g = 0; g < 300; ++g) {
        game.AnimationOn = g % 3 != 0;
        game.SoundOn = g % 5 != 0;
        observer.Events.clear();
        PlayLowestCardGame(game);
        for (const std::string& e : observer.Events)
            hash = Fnv1a(hash, e);
    }
    EXPECT_EQ(hash, 14393309219771035436ULL)
        << "wins " << game.State().Wins << " losses " << game.State().Losses;
}

// The game's commands add nothing to the rules: the lowest-card games played through them and
// played on the position alone end alike, hand for hand and card for card.
TEST(SelfPlay, TheCommandsPlayTheGamesOfThePositionAlone)
{
    TMt64Random forGame(4242);
    TMt64Random forPosition(4242);
    TNullObserver none;
    TGame game(forGame, none);
    TPlayState play;
    for (int g = 0; g < 300; ++g) {
        PlayLowestCardGame(game);
        PlayLowestCardOnPosition(play, forPosition);
        const TPlayState& played = game.Position();
        ASSERT_EQ(played.Result(), play.Result()) << "game " << g;
        ASSERT_EQ(played.Hand(kPlayerSeat), play.Hand(kPlayerSeat)) << "game " << g;
        ASSERT_EQ(played.Hand(kComputerSeat), play.Hand(kComputerSeat)) << "game " << g;
        ASSERT_EQ(played.Cards().Discards, play.Cards().Discards) << "game " << g;
    }
}

} // namespace
