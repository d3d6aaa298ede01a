#include "EngineFixture.h"

namespace {

// Keeps what the last stage change said of the button. The panel's and the button's texts for
// each stage are the window's (tests/gui/PresentationTest.cpp).
class TStageWatcher : public TNullObserver
{
public:
    void StageChanged(TStage stage, bool visible) override
    {
        Stage = stage;
        Visible = visible;
    }
    TStage Stage = TStage(-1);
    bool Visible = false;
};

TEST(SetStage, ButtonAndAttackLimit)
{
    struct Case
    {
        TStage stage;
        bool visible;
        int attacksLeft;
    };
    const Case cases[] = {
        { TStage::Idle, true, 9 },
        { TStage::PlayerAttacks, false, 4 },
        { TStage::PlayerDefends, true, 9 },
        { TStage::ComputerTakes, true, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        TMt64Random random(1);
        TStageWatcher watcher;
        TGame game(random, watcher);
        game.SetPosition(MakeState({ .player = { 1, 2, 3 },
                             .computer = { 5, 6, 7, 8 },
                             .deck = { 36 },
                             .attacksLeft = 9 }),
            TStage::Idle);
        game.SetStage(c.stage);
        EXPECT_EQ(game.Stage(), c.stage);
        EXPECT_EQ(watcher.Visible, c.visible);
        EXPECT_EQ(game.ActionButtonVisible(), c.visible);
        EXPECT_EQ(game.State().AttacksLeft, c.attacksLeft);
    }
}

// The computer's last card is beaten by the player's last card with one card left in the deck:
// the computer draws it, the player nothing, and the player has won.
TEST_F(EngineTest, WinWithOneCardLeftRevealsTheComputersCard)
{
    Start({ .player = { 24 }, .computer = {}, .table = { 21 }, .deck = { 32 } },
        TStage::PlayerDefends);
    ASSERT_TRUE(game.PlayCard(24));
    EXPECT_EQ(game.Stage(), TStage::Idle);
    EXPECT_EQ(Cards(s().Hands[kComputerSeat]), std::vector<int> { 32 });
    EXPECT_EQ(s().Counts[kPlayerSeat], 0);
    EXPECT_EQ(s().Wins, 1);
    EXPECT_EQ(s().Losses, 0);
    const std::vector<std::string> ending = { "background", "banner Победа!!!", "reveal", "show",
        "stage 0", "caption Игра в \"Тальвеи\" ver.2.5 Счёт - 1:0", "sound Snd03.wav async" };
    ASSERT_GE(observer.Events.size(), ending.size());
    EXPECT_TRUE(
        std::equal(ending.begin(), ending.end(), observer.Events.end() - long(ending.size())));
    EXPECT_TRUE(game.isConsistent());
}

// The computer beats the player's last card with its own last card: the button presses itself,
// the player draws the last card and has lost.
TEST_F(EngineTest, LossWhenTheComputerShedsItsLastCard)
{
    Start({ .player = { 5 }, .computer = { 9 }, .deck = { 32 }, .attacksLeft = 1 },
        TStage::PlayerAttacks);
    ASSERT_TRUE(game.PlayCard(5));
    EXPECT_EQ(game.Stage(), TStage::Idle);
    EXPECT_EQ(Cards(s().Hands[kPlayerSeat]), std::vector<int> { 32 });
    EXPECT_TRUE(s().Discards.contains(5) && s().Discards.contains(9));
    EXPECT_EQ(s().Losses, 1);
    EXPECT_EQ(CountOf("banner Проигрыш!!!"), 1);
    EXPECT_EQ(CountOf("reveal"), 0);
    EXPECT_EQ(observer.Events.back(), "sound Snd02.wav async");
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(EngineTest, DrawWhenBothHandsRunOutTogether)
{
    Start({ .player = { 24 }, .computer = {}, .table = { 21 } }, TStage::PlayerDefends);
    ASSERT_TRUE(game.PlayCard(24));
    EXPECT_EQ(game.Stage(), TStage::Idle);
    EXPECT_EQ(s().Wins + s().Losses, 0);
    EXPECT_EQ(CountOf("banner Ничья!!!"), 1);
    EXPECT_EQ(CountOf("caption Игра в \"Тальвеи\" ver.2.5 Счёт - 0:0"), 1);
    EXPECT_EQ(observer.Events.back(), "sound Snd01.wav async");
}

TEST_F(EngineTest, EndOfGameCueObeysTheSoundOption)
{
    game.SoundOn = false;
    Start({ .player = { 24 }, .computer = {}, .table = { 21 } }, TStage::PlayerDefends);
    ASSERT_TRUE(game.PlayCard(24));
    EXPECT_EQ(game.Stage(), TStage::Idle);
    for (const std::string& e : observer.Events)
        EXPECT_NE(e.rfind("sound", 0), 0U) << e;
}

TEST_F(EngineTest, ScoreAccumulatesOverGames)
{
    Start({ .player = { 24 }, .computer = {}, .table = { 21 }, .deck = { 32 } },
        TStage::PlayerDefends);
    game.PlayCard(24); // win
    TGameState next
        = MakeState({ .player = { 5 }, .computer = { 9 }, .deck = { 32 }, .attacksLeft = 1 });
    next.Wins = s().Wins;
    game.SetPosition(next, TStage::PlayerAttacks);
    observer.Events.clear();
    game.PlayCard(5); // loss
    EXPECT_EQ(CountOf("caption Игра в \"Тальвеи\" ver.2.5 Счёт - 1:1"), 1);
}

// EndBout on its own: who draws first, and what the animation option makes of the draws.
TEST_F(EngineTest, RefillOrderAndAnimation)
{
    struct Case
    {
        bool computerAttacked;
        bool animation;
        std::vector<std::string> events;
    };
    const std::string click = "sound Click.wav async";
    const Case cases[] = {
        // The computer draws first: a repaint and a click per card, the player a click per card.
        { true, true, { "redraw", click, "redraw", click, click, "redraw", "layout" } },
        { false, true, { click, "redraw", "layout", "redraw", click, "redraw", click } },
        { true, false, { "redraw", "redraw", "layout" } },
        { false, false, { "redraw", "layout", "redraw" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.computerAttacked << c.animation);
        // Computer 4 cards, player 5; the deck holds 3: the first drawer is served first.
        Start({ .player = { 1, 2, 3, 5, 6 },
                  .computer = { 7, 9, 10, 11 },
                  .table = { 13, 17 },
                  .deck = { 36, 35, 34 } },
            TStage::Idle);
        game.AnimationOn = c.animation;
        EXPECT_TRUE(game.EndBout(c.computerAttacked));
        EXPECT_EQ(observer.Events, c.events);
        EXPECT_TRUE(s().Discards.contains(13) && s().Discards.contains(17));
        EXPECT_EQ(s().TableCount, 0);
        EXPECT_EQ(s().DeckCount, 0);
        EXPECT_EQ(int(s().Counts[kComputerSeat]) + int(s().Counts[kPlayerSeat]), 12);
    }
}

TEST_F(EngineTest, AComputerWithNothingToDrawStillRepaintsOnce)
{
    Start({ .player = { 1, 2, 3, 5, 6, 7 }, .computer = { 9, 10, 11, 13, 14, 15 }, .deck = { 36 } },
        TStage::Idle);
    EXPECT_TRUE(game.EndBout(true));
    EXPECT_EQ(observer.Events, (std::vector<std::string> { "redraw", "redraw", "layout" }));
    EXPECT_EQ(s().DeckCount, 1);
}

TEST_F(EngineTest, ATakerWithSevenCardsDrawsNothing)
{
    Start({ .player = { 1, 2, 3, 5, 6, 7, 8 },
              .computer = { 9, 10 },
              .deck = { 36, 35, 34, 33, 32 } },
        TStage::Idle);
    EXPECT_TRUE(game.EndBout(false));
    EXPECT_EQ(s().Counts[kPlayerSeat], 7);
    EXPECT_EQ(s().Counts[kComputerSeat], 6);
    EXPECT_EQ(s().DeckCount, 1);
    EXPECT_EQ(s().Deck[1], 36);
}

} // namespace
