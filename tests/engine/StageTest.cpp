// The stage and the action button are read off the position; what the reports say of them must
// always agree with what the game reads, with both rule sets and also where the computer's answer
// is owed, since the window shows the reports and the driver and the hint read the game.
#include "Game.h"
#include "Mt64Random.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

namespace {

// The stage and the button as the reports have them.
class TButtonEcho : public TNullObserver
{
public:
    void StageChanged(TStage stage, bool buttonShown) override
    {
        Stage = stage;
        Button = buttonShown;
    }
    void ActionButtonShown() override { Button = true; }
    TStage Stage = TStage::Idle;
    bool Button = true;
};

class StageTest : public testing::TestWithParam<TRuleSet>
{ };

TEST_P(StageTest, TheReportsAgreeWithTheStageAndTheButtonTheGameReads)
{
    std::mt19937_64 actions(99);
    TMt64Random deals(4242);
    TButtonEcho echo;
    TGame game(deals, echo);
    game.SetRules({ GetParam() });
    game.DeferAnswers = true;
    int hidden = 0;
    for (int g = 0; g < 400; ++g) {
        game.NewGame();
        for (int n = 0; game.Stage() != TStage::Idle; ++n) {
            ASSERT_LT(n, 3000) << "game " << g << " does not end";
            const std::uint64_t roll = actions();
            const TCardSet legal = game.LegalCards();
            const TCardSet passes = game.TransferCards();
            if (roll % 5 == 0 || legal.empty()) {
                const bool shown = game.ActionButtonVisible();
                const TGameState before = game.State();
                game.PressActionButton();
                if (!shown) {
                    ASSERT_TRUE(game.State() == before) << "a hidden button was pressed";
                }
            } else if (!passes.empty() && roll % 7 == 0) {
                ASSERT_TRUE(game.TransferCard(
                    *std::next(passes.begin(), int((roll >> 8) % std::uint64_t(passes.count())))));
            } else {
                ASSERT_TRUE(game.PlayCard(
                    *std::next(legal.begin(), int((roll >> 8) % std::uint64_t(legal.count())))));
            }
            // Where the computer's answer is owed (as while it thinks), the button is as the
            // player's move left it; the stage may still be what it was before the move.
            ASSERT_TRUE(game.isConsistent()) << "game " << g << " after command " << n;
            ASSERT_EQ(echo.Button, game.ActionButtonVisible())
                << "game " << g << " after command " << n;
            hidden += !game.ActionButtonVisible();
            if (game.AnswerPending()) {
                game.Answer();
                ASSERT_TRUE(game.isConsistent()) << "game " << g << " after answer " << n;
                ASSERT_EQ(echo.Button, game.ActionButtonVisible())
                    << "game " << g << " after answer " << n;
            }
            ASSERT_EQ(echo.Stage, game.Stage()) << "game " << g << " after command " << n;
        }
    }
    EXPECT_GT(hidden, 100) << "the player's attacks begin with the button hidden";
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, StageTest,
    testing::Values(TRuleSet::Classic, TRuleSet::Passing),
    [](const testing::TestParamInfo<TRuleSet>& rules) {
        return rules.param == TRuleSet::Passing ? "Passing" : "Classic";
    });

} // namespace
