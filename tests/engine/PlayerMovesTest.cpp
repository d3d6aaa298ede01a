#include "EngineFixture.h"

#include <iterator>
#include <random>

namespace {

const std::string kClick = "sound Click.wav async";

TEST_F(EngineTest, FirstCardOfAnAttackShowsTheButtonAfterTheAnswer)
{
    struct Case
    {
        int card;
        TStage stage;
        std::vector<int> table;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        // Six of diamonds: the computer beats it with the seven.
        { 1, TStage::PlayerAttacks, { 1, 5 },
            { "layout", "redraw", kClick, "redraw", kClick, "show-button" } },
        // The seven of hearts, a trump: the computer cannot beat it and will take.
        { 8, TStage::ComputerTakes, { 8 },
            { "layout", "redraw", kClick, "stage 3", "show-button" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Start({ .player = { 1, 8 }, .computer = { 5, 10 }, .deck = { 36 }, .attacksLeft = 2 },
            TStage::PlayerAttacks);
        ASSERT_FALSE(game.ActionButtonVisible());
        EXPECT_TRUE(game.PlayCard(c.card));
        EXPECT_EQ(game.Stage(), c.stage);
        EXPECT_EQ(Table(), c.table);
        EXPECT_EQ(observer.Events, c.events);
        EXPECT_TRUE(game.ActionButtonVisible());
        EXPECT_EQ(s().AttacksLeft, 1);
        EXPECT_TRUE(game.isConsistent());
    }
}

TEST_F(EngineTest, AddedCardsMustMatchARankOnTheTable)
{
    // The player's seven of diamonds lies beaten by the computer's eight of diamonds.
    struct Case
    {
        int card;
        bool accepted;
    };
    const Case cases[] = {
        { 10, true }, // an eight: the computer's own card brought that rank
        { 6, true }, // a seven
        { 13, false }, // a nine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Start({ .player = { 6, 10, 13 },
                  .computer = { 2, 3, 14, 7 },
                  .table = { 5, 9 },
                  .deck = { 36 },
                  .attacksLeft = 3 },
            TStage::PlayerAttacks);
        const TGameState before = s();
        EXPECT_EQ(game.PlayCard(c.card), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(observer.Events.empty());
            EXPECT_EQ(s().Hands[kPlayerSeat], before.Hands[kPlayerSeat]);
            EXPECT_EQ(s().TableCount, before.TableCount);
        } else {
            EXPECT_EQ(s().TableCards[3], c.card);
        }
        EXPECT_TRUE(game.isConsistent());
    }
}

TEST_F(EngineTest, RefusedPlaysChangeNothing)
{
    struct Case
    {
        const char* what;
        TStage stage;
        int card;
    };
    const Case cases[] = {
        { "no game running", TStage::Idle, 1 },
        { "a card of the computer", TStage::PlayerAttacks, 5 },
        { "a card in the deck", TStage::PlayerAttacks, 36 },
        { "a discarded card", TStage::PlayerAttacks, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({ .player = { 1, 2 }, .computer = { 5, 10 }, .deck = { 36 }, .attacksLeft = 2 },
            c.stage);
        EXPECT_FALSE(game.PlayCard(c.card));
        EXPECT_TRUE(observer.Events.empty());
        EXPECT_EQ(Cards(s().Hands[kPlayerSeat]), (std::vector<int> { 1, 2 }));
        EXPECT_EQ(game.Stage(), c.stage);
    }
}

TEST_F(EngineTest, AHiddenButtonCannotBePressed)
{
    Start({ .player = { 1, 2 }, .computer = { 5, 10 }, .deck = { 36 }, .attacksLeft = 2 },
        TStage::PlayerAttacks);
    game.PressActionButton();
    EXPECT_TRUE(observer.Events.empty());
    EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
}

// With two cards in the computer's hand the second card ends the bout by itself: "Бито" when
// both were beaten, after which the computer leads.
TEST_F(EngineTest, TheAttackEndsItselfWhenTheLimitIsReached)
{
    Start({ .player = { 1, 2, 20 },
              .computer = { 5, 6 },
              .deck = { 36, 35, 34, 33, 32, 31, 30, 29, 28, 27 },
              .attacksLeft = 2 },
        TStage::PlayerAttacks);
    ASSERT_TRUE(game.PlayCard(1));
    ASSERT_EQ(game.Stage(), TStage::PlayerAttacks);
    ASSERT_TRUE(game.PlayCard(2));
    for (int c : { 1, 5, 2, 6 })
        EXPECT_TRUE(s().Discards.contains(c)) << c;
    EXPECT_EQ(game.Stage(), TStage::PlayerDefends);
    EXPECT_EQ(Table(), std::vector<int> { 33 }); // the computer's lowest non-trump after drawing
    EXPECT_TRUE(game.isConsistent());
}

TEST_F(EngineTest, TheComputerTakesByItselfOnceThePlayerMayAddNoMore)
{
    // The computer holds three cards and cannot beat the ten of diamonds.
    Start({ .player = { 17, 18, 19, 20 },
              .computer = { 1, 2, 3 },
              .deck = { 36, 35, 34 },
              .attacksLeft = 3 },
        TStage::PlayerAttacks);
    ASSERT_TRUE(game.PlayCard(17));
    ASSERT_EQ(game.Stage(), TStage::ComputerTakes);
    ASSERT_TRUE(game.PlayCard(18));
    ASSERT_EQ(game.Stage(), TStage::ComputerTakes);
    EXPECT_EQ(s().AttacksLeft, 1);
    observer.Events.clear();
    ASSERT_TRUE(game.PlayCard(19));
    EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
    for (int c : { 17, 18, 19 })
        EXPECT_TRUE(s().Hands[kComputerSeat].contains(c)) << c;
    EXPECT_TRUE(s().Hands[kPlayerSeat].contains(20));
    EXPECT_EQ(s().Counts[kComputerSeat], 6);
    EXPECT_EQ(s().AttacksLeft, 6);
    // The cue comes while the table still shows the cards, before any refill repaints it.
    // Right after the player's own card (layout, redraw, click): nothing repaints before it.
    EXPECT_EQ(EventAt("sound You.wav sync"), 3);
}

TEST_F(EngineTest, PressingAllDoneMakesTheComputerTakeAtOnce)
{
    Start({ .player = { 17, 18, 19, 20 },
              .computer = { 1, 2, 3 },
              .deck = { 36, 35, 34 },
              .attacksLeft = 3 },
        TStage::PlayerAttacks);
    game.PlayCard(17);
    game.PlayCard(18);
    game.PressActionButton();
    EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
    EXPECT_TRUE(s().Hands[kComputerSeat].contains(17) && s().Hands[kComputerSeat].contains(18));
    EXPECT_TRUE(s().Hands[kPlayerSeat].contains(19) && s().Hands[kPlayerSeat].contains(20));
    // The player drew first: the top card of the deck is his.
    EXPECT_TRUE(s().Hands[kPlayerSeat].contains(34));
}

TEST_F(EngineTest, ThePlayersLastCardEndsTheAttack)
{
    Start({ .player = { 1 },
              .computer = { 5, 6, 7 },
              .deck = { 36, 35, 34, 33, 32, 31, 30, 29 },
              .attacksLeft = 3 },
        TStage::PlayerAttacks);
    ASSERT_TRUE(game.PlayCard(1));
    EXPECT_TRUE(s().Discards.contains(1) && s().Discards.contains(5));
    EXPECT_EQ(game.Stage(), TStage::PlayerDefends);
}

TEST_F(EngineTest, DefendingCardMustBeatTheLastCard)
{
    // Hearts are trumps.
    struct Case
    {
        int onTable;
        int card;
        bool accepted;
    };
    const Case cases[] = {
        { 13, 17, true }, // higher diamond
        { 13, 9, false }, // lower diamond
        { 13, 14, false }, // higher card of another plain suit
        { 13, 4, true }, // the lowest trump
        { 20, 24, true }, // higher trump
        { 20, 16, false }, // lower trump
        { 20, 33, false }, // an ace, not a trump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " on " << c.onTable);
        Start({ .player = { c.card, 35 },
                  .computer = { 3, 7 },
                  .table = { c.onTable },
                  .deck = { 36 } },
            TStage::PlayerDefends);
        EXPECT_EQ(game.PlayCard(c.card), c.accepted);
        EXPECT_EQ(s().Hands[kPlayerSeat].contains(c.card), !c.accepted);
        EXPECT_TRUE(game.isConsistent());
    }
}

// The query and the command as one property: in positions reached by play, in every stage, card
// n is in LegalCards() exactly when PlayCard(n) takes it (asked of a copy of the game, so that
// each card meets the same position). The positions come from seeded games of a player that
// mostly plays a random legal card, sometimes tries any card and sometimes presses the button.
TEST(LegalCards, AgreeWithPlayCardInEveryStage)
{
    constexpr int kGames = 2000;
    std::mt19937_64 moves(4242);
    TMt64Random deals(31337);
    TNullObserver none;
    TGame game(deals, none);
    EXPECT_TRUE(game.LegalCards().empty()) << "before the first game";
    int positions[4] = {};
    for (int g = 0; g < kGames; ++g) {
        game.NewGame();
        for (int n = 0; n < 3000; ++n) {
            const TCardSet legal = game.LegalCards();
            ++positions[int(game.Stage())];
            for (int card = 0; card <= 37; ++card) {
                TGame copy = game;
                const TGameState before = copy.State();
                const bool accepted = copy.PlayCard(card);
                ASSERT_EQ(accepted, legal.contains(card))
                    << "game " << g << ", stage " << int(game.Stage()) << ", card " << card;
                if (!accepted) {
                    ASSERT_TRUE(copy.State() == before && copy.Stage() == game.Stage());
                }
            }
            ASSERT_EQ(legal & game.State().Hands[kPlayerSeat], legal);
            if (game.Stage() == TStage::Idle) {
                ASSERT_TRUE(legal.empty());
                break;
            }
            const std::uint64_t roll = moves();
            if (roll % 10 < 6 && !legal.empty())
                game.PlayCard(*std::next(legal.begin(), int((roll >> 8) % legal.count())));
            else if (roll % 10 < 8)
                game.PlayCard(int((roll >> 8) % 37));
            else
                game.PressActionButton();
        }
        ASSERT_EQ(game.Stage(), TStage::Idle) << "game " << g << " does not end";
    }
    for (int stage = 0; stage < 4; ++stage) {
        EXPECT_GE(positions[stage], kGames) << "too few positions in stage " << stage;
        RecordProperty("stage" + std::to_string(stage), std::to_string(positions[stage]));
    }
}

} // namespace
