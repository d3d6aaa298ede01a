#include "EngineFixture.h"

#include <random>

// Hearts are trumps throughout (the deck's bottom card, or the default of the positions).
namespace {

TEST_F(EngineTest, TheLeadIsTheLowestPlainCardElseTheLowestTrump)
{
    struct Case
    {
        std::initializer_list<int> computer;
        int lead;
    };
    const Case cases[] = {
        { { 4, 5, 10 }, 5 }, // the seven of diamonds, not the lower trump
        { { 16, 8 }, 8 }, // only trumps: the lowest
        { { 30, 3, 7 }, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead);
        Start({ .player = { 35, 34 }, .computer = c.computer, .deck = { 36 } }, TStage::Idle);
        game.ComputerAttack();
        EXPECT_EQ(game.Stage(), TStage::PlayerDefends);
        EXPECT_EQ(Table(), std::vector<int> { c.lead });
        // The stage is set before the card is laid.
        EXPECT_EQ(observer.Events,
            (std::vector<std::string> { "stage 2", "redraw", "sound Click.wav async" }));
    }
}

TEST_F(EngineTest, TheAttackGoesOnWithPlainCardsOfRanksOnTheTable)
{
    // The computer's six of diamonds lies beaten by the player's seven of diamonds.
    struct Case
    {
        const char* what;
        std::initializer_list<int> computer;
        int next;
    };
    const Case cases[] = {
        { "the lowest matching card", { 3, 6, 11 }, 3 },
        { "a rank brought by the player's card", { 6, 11 }, 6 },
        { "no matching card", { 11, 15 }, 0 },
        { "only a trump matches: kept back", { 4, 11 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({ .player = { 35, 34 }, .computer = c.computer, .table = { 1, 5 }, .deck = { 36 } },
            TStage::Idle);
        game.SetStage(TStage::PlayerDefends);
        game.ComputerAttack();
        if (c.next) {
            EXPECT_EQ(Table(), (std::vector<int> { 1, 5, c.next }));
            EXPECT_EQ(game.Stage(), TStage::PlayerDefends);
        } else { // the attack is over: table discarded, the player attacks
            EXPECT_EQ(s().TableCount, 0);
            EXPECT_TRUE(s().Discards.contains(1) && s().Discards.contains(5));
            EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
        }
        EXPECT_TRUE(game.isConsistent());
    }
}

TEST_F(EngineTest, BeatingTheLastCardWithTheLastCardEndsTheAttack)
{
    Start({ .player = { 5 },
              .computer = { 2, 3, 6 },
              .table = { 1 },
              .deck = { 36, 35, 34, 33, 32, 31, 30 } },
        TStage::PlayerDefends);
    ASSERT_TRUE(game.PlayCard(5));
    EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
    EXPECT_TRUE(s().Hands[kComputerSeat].contains(2) && s().Hands[kComputerSeat].contains(3));
    EXPECT_TRUE(s().Discards.contains(1) && s().Discards.contains(5));
}

TEST_F(EngineTest, TheComputersBeatingCard)
{
    struct Case
    {
        int laid;
        std::initializer_list<int> computer;
        int beat;
    };
    const Case cases[] = {
        { 13, { 4, 17, 29 }, 17 }, // a higher diamond before the lower-numbered trump
        { 13, { 26, 8 }, 8 }, // no higher diamond: the trump
        { 13, { 9, 24, 12 }, 12 }, // the lowest trump, whatever its rank
        { 20, { 12, 28 }, 28 }, // a trump falls only to a higher trump
        { 20, { 12, 33 }, 0 }, // it cannot: it will take
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.laid << " beaten by " << c.beat);
        Start({ .player = { c.laid, 35 },
                  .computer = c.computer,
                  .deck = { 36 },
                  .attacksLeft = int(c.computer.size()) },
            TStage::PlayerAttacks);
        ASSERT_TRUE(game.PlayCard(c.laid));
        if (c.beat) {
            EXPECT_EQ(Table(), (std::vector<int> { c.laid, c.beat }));
            EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
        } else {
            EXPECT_EQ(Table(), std::vector<int> { c.laid });
            EXPECT_EQ(game.Stage(), TStage::ComputerTakes);
            EXPECT_EQ(CountOf("redraw"), 1); // only the player's own card repainted the table
        }
    }
}

TEST_F(EngineTest, WhileTakingTheComputerOnlyCountsTheCards)
{
    Start({ .player = { 19, 35 },
              .computer = { 12, 33 },
              .table = { 20 },
              .deck = { 36 },
              .attacksLeft = 2 },
        TStage::ComputerTakes);
    ASSERT_TRUE(game.PlayCard(19));
    EXPECT_EQ(Table(), (std::vector<int> { 20, 19 }));
    EXPECT_EQ(Cards(s().Hands[kComputerSeat]), (std::vector<int> { 12, 33 }));
    EXPECT_EQ(game.Stage(), TStage::ComputerTakes);
    EXPECT_EQ(s().AttacksLeft, 1);
}

// The player takes: the computer throws in plain cards of ranks on the table, lowest first, one
// fewer than the player holds. The table: the computer's six of diamonds beaten by the player's
// eight of diamonds, then the computer's unbeaten seven of diamonds.
TEST_F(EngineTest, ThrowInWhenThePlayerTakes)
{
    struct Case
    {
        std::initializer_list<int> player;
        std::vector<int> thrownIn;
        bool computerRefills;
    };
    const Case cases[] = {
        { { 35 }, {}, false }, // the computer's hand stays full
        { { 35, 34, 31 }, { 2, 3 }, true },
        { { 35, 34, 31, 30, 27 }, { 2, 3, 6, 10 }, true }, // the eight came with the player's card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player.size());
        Start({ .player = c.player,
                  .computer = { 2, 3, 4, 6, 10, 14 },
                  .table = { 1, 9, 5 },
                  .deck = { 36, 32, 28, 24, 20, 16, 12, 8 } },
            TStage::PlayerDefends);
        game.PressActionButton();
        for (int t : { 1, 9, 5 })
            EXPECT_TRUE(s().Hands[kPlayerSeat].contains(t)) << t;
        for (int t : c.thrownIn)
            EXPECT_TRUE(s().Hands[kPlayerSeat].contains(t)) << t;
        EXPECT_FALSE(s().Hands[kPlayerSeat].contains(4)) << "a trump is never thrown in";
        EXPECT_FALSE(s().Hands[kPlayerSeat].contains(14)) << "a nine matches nothing";
        // The cue comes first: nothing is shown of the thrown-in cards or the taking.
        EXPECT_EQ(observer.Events.front(), "sound Comp.wav sync");
        // The computer draws first: the top card of the deck, 8, is its own if it needs one.
        EXPECT_EQ(s().Hands[kComputerSeat].contains(8), c.computerRefills);
        EXPECT_NE(s().Hands[kPlayerSeat].contains(8), c.computerRefills);
        EXPECT_EQ(game.Stage(), TStage::PlayerDefends);
        EXPECT_TRUE(game.isConsistent());
    }
}

// Each throw-in is a move of its own; the taking reports all of them together, as the thrown-in
// cards the player never saw on the table.
TEST(ClassicComputer, TheTakingReportsEveryCardThrownIn)
{
    struct TTakeWatcher : TNullObserver
    {
        void TableTaken(TSeatNo, TCardSet cards, TCardSet thrown) override
        {
            taken = cards;
            thrownIn = thrown;
        }
        TCardSet taken, thrownIn;
    } watcher;
    TMt64Random random(1);
    TGame game(random, watcher);
    game.SetPosition(MakeState({ .player = { 35, 34, 31 },
                         .computer = { 2, 3, 4, 6, 10, 14 },
                         .table = { 1, 9, 5 },
                         .deck = { 36, 32, 28, 24, 20, 16, 12, 8 } }),
        TStage::PlayerDefends);
    game.PressActionButton();
    EXPECT_EQ(watcher.thrownIn, TCardSet::fromMask(0b110)); // the sevens of diamonds and clubs
    EXPECT_EQ(watcher.taken, TCardSet::fromMask(0b1'0001'0111));
}

// The game asks the classic computer through FromLegal, over the cards the position allows: it
// must choose exactly what the four rules choose from the hand, over random hands, tables and
// trump suits.
TEST(ClassicComputer, ChoosingFromTheLegalCardsIsTheSameChoice)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const TCardSet hand = TCardSet::fromMask(rng());
        const TCardSet table = TCardSet::fromMask(rng() & rng() & rng());
        const TCardSet trumps = SuitCards(int(rng() % 4));
        const TCardNo last = TCardNo(1 + rng() % 36);
        SCOPED_TRACE(testing::Message() << hand.mask() << " " << table.mask() << " " << int(last));
        EXPECT_EQ(TClassicComputer::FromLegal(TDecision::Lead, hand, trumps),
            TClassicComputer::Lead(hand, trumps));
        const TCardSet ranks = hand & SameRanks(table);
        EXPECT_EQ(TClassicComputer::FromLegal(TDecision::Add, ranks, trumps),
            TClassicComputer::Add(hand, trumps, table));
        EXPECT_EQ(TClassicComputer::FromLegal(TDecision::ThrowIn, ranks, trumps),
            TClassicComputer::Add(hand, trumps, table));
        EXPECT_EQ(TClassicComputer::FromLegal(
                      TDecision::Defend, hand & CardsThatBeat(last, trumps), trumps),
            TClassicComputer::Defend(hand, trumps, last));
    }
}

} // namespace
