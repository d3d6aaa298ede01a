#include "EngineFixture.h"

#include <ostream>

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

// How a game ends, one row for each way it can end and for each fault a row would show. The
// commands are played in turn, each of them accepted and the game running until the last: a
// card n > 0 is played, -n passes the attack on with card n, 0 presses the button. Whatever the
// way, the game ends the same: both hands as given (the rest discarded), the score counted once,
// the banner, the computer's cards shown on a win, the stage back to idle, the caption and the
// cue of the result.
struct TEnding
{
    const char* name;
    const char* what;
    TRuleSet rules;
    TPosition position;
    TStage stage;
    std::initializer_list<int> commands;
    TGameResult result;
    std::initializer_list<int> playerHand;
    std::initializer_list<int> computerHand;
    int winsBefore = 0;
    int lossesBefore = 0;
    bool sound = true;
};

constexpr TEnding kEndings[] = {
    // The attacker draws first: the computer draws the last card and the player, out, has won.
    { "WonOneCardLeft",
        "won: the player beats the computer's last card with his own, one card left",
        TRuleSet::Classic, { .player = { 24 }, .computer = {}, .table = { 21 }, .deck = { 32 } },
        TStage::PlayerDefends, { 24 }, TGameResult::Won, {}, { 32 } },
    // The button presses itself once the player has no card to add, and the player, who attacked,
    // draws the last card.
    { "LostOneCardLeft",
        "lost: the computer beats the player's last card with its own, one card left",
        TRuleSet::Classic, { .player = { 5 }, .computer = { 9 }, .deck = { 32 }, .attacksLeft = 1 },
        TStage::PlayerAttacks, { 5 }, TGameResult::Lost, { 32 }, {} },
    { "WonAttackingWithTheLastCard",
        "won: the player's last card is beaten and nothing is left to draw", TRuleSet::Classic,
        { .player = { 5 }, .computer = { 9, 10 }, .attacksLeft = 2 }, TStage::PlayerAttacks, { 5 },
        TGameResult::Won, {}, { 10 } },
    { "DrawnDefending", "drawn: both hands run out together", TRuleSet::Classic,
        { .player = { 24 }, .computer = {}, .table = { 21 } }, TStage::PlayerDefends, { 24 },
        TGameResult::Drawn, {}, {} },
    { "DrawnAttacking", "drawn: the player's last card beaten by the computer's last",
        TRuleSet::Classic, { .player = { 5 }, .computer = { 9 }, .attacksLeft = 1 },
        TStage::PlayerAttacks, { 5 }, TGameResult::Drawn, {}, {} },
    { "DrawnSilently", "drawn with the sound off: no cue at all", TRuleSet::Classic,
        { .player = { 24 }, .computer = {}, .table = { 21 } }, TStage::PlayerDefends, { 24 },
        TGameResult::Drawn, {}, {}, 0, 0, false },
    { "LostAfterAWin", "lost after a win: the score goes on from the run's", TRuleSet::Classic,
        { .player = { 5 }, .computer = { 9 }, .deck = { 32 }, .attacksLeft = 1 },
        TStage::PlayerAttacks, { 5 }, TGameResult::Lost, { 32 }, {}, 1, 0 },
    // The computer throws in its last card (the six of clubs on the six of diamonds) as the
    // player takes, and the deck is empty.
    { "LostOnATake", "lost on a take: the computer throws in its last card", TRuleSet::Classic,
        { .player = { 35, 34, 31 }, .computer = { 2 }, .table = { 1, 9, 5 } },
        TStage::PlayerDefends, { 0 }, TGameResult::Lost, { 1, 2, 5, 9, 31, 34, 35 }, {} },
    // The computer cannot beat the seven of diamonds; the player throws in his last card.
    { "WonOnATake", "won on a take: the player throws in his last card", TRuleSet::Classic,
        { .player = { 5, 6 }, .computer = { 2, 3 }, .attacksLeft = 2 }, TStage::PlayerAttacks,
        { 5, 6 }, TGameResult::Won, {}, { 2, 3, 5, 6 } },
    // The computer passes its only card, the seven of clubs, on; the player beats it with the nine
    // of clubs but cannot beat the seven of diamonds with the king of clubs, and takes.
    { "LostAfterAPass",
        "lost with passing: a side out of cards by a pass has not won until the bout ends",
        TRuleSet::Passing, { .player = { 5, 14, 30 }, .computer = { 6 }, .attacksLeft = 1 },
        TStage::PlayerAttacks, { 5, 14, 0 }, TGameResult::Lost, { 5, 6, 14, 30 }, {} },
    // The player passes his last card, the seven of hearts, on the computer's seven of diamonds;
    // the computer beats both (the jack of hearts, then the eight of diamonds) and keeps a six.
    { "WonByAPass", "won with passing: the player's last card passed on and beaten",
        TRuleSet::Passing, { .player = { 8 }, .computer = { 9, 24, 2 }, .table = { 5 } },
        TStage::PlayerDefends, { -8 }, TGameResult::Won, {}, { 2 } },
};

void PrintTo(const TEnding& ending, std::ostream* out)
{
    *out << ending.name;
}

// The event lines of the end of a game, as the driver writes them.
std::vector<std::string> EndingEvents(TGameResult result, int wins, int losses, bool sound)
{
    struct TWords
    {
        const char* banner;
        const char* cue;
    };
    constexpr TWords kWords[] = {
        { "Ничья!!!", "Snd01.wav" },
        { "Проигрыш!!!", "Snd02.wav" },
        { "Победа!!!", "Snd03.wav" },
    };
    const TWords& words = kWords[int(result)];
    std::vector<std::string> events { "background", std::string("banner ") + words.banner };
    if (result == TGameResult::Won)
        events.emplace_back("reveal");
    events.insert(events.end(),
        { "show", "stage 0",
            "caption Игра в \"Тальвеи\" ver.2.5 Счёт - " + std::to_string(wins) + ':'
                + std::to_string(losses) });
    if (sound)
        events.push_back(std::string("sound ") + words.cue + " async");
    return events;
}

class GameEnd : public EngineTest, public testing::WithParamInterface<TEnding>
{ };

TEST_P(GameEnd, PlayedToTheEnd)
{
    const TEnding& c = GetParam();
    SCOPED_TRACE(c.what);
    game.SetRules({ c.rules });
    game.SoundOn = c.sound;
    TGameState position = MakeState(c.position);
    position.Wins = c.winsBefore;
    position.Losses = c.lossesBefore;
    game.SetPosition(position, c.stage);
    ASSERT_TRUE(game.isConsistent()) << "the row's own position is not consistent";
    ASSERT_EQ(game.Rules().set, c.rules);
    observer.Events.clear();

    std::size_t played = 0;
    for (const int command : c.commands) {
        ASSERT_NE(game.Stage(), TStage::Idle) << "over before command " << played;
        if (command > 0)
            ASSERT_TRUE(game.PlayCard(command)) << command;
        else if (command < 0)
            ASSERT_TRUE(game.TransferCard(-command)) << -command;
        else
            game.PressActionButton();
        ++played;
    }

    EXPECT_EQ(game.Stage(), TStage::Idle);
    EXPECT_TRUE(game.isConsistent());
    EXPECT_EQ(Cards(s().Hands[kPlayerSeat]), std::vector<int>(c.playerHand));
    EXPECT_EQ(Cards(s().Hands[kComputerSeat]), std::vector<int>(c.computerHand));
    EXPECT_EQ(s().TableCount, 0);
    EXPECT_EQ(s().DeckCount, 0);
    EXPECT_EQ(s().Discards, ~(s().Hands[kPlayerSeat] | s().Hands[kComputerSeat]));
    const int wins = c.winsBefore + (c.result == TGameResult::Won);
    const int losses = c.lossesBefore + (c.result == TGameResult::Lost);
    EXPECT_EQ(s().Wins, wins);
    EXPECT_EQ(s().Losses, losses);

    // The end is reported once, last, and in this order.
    const std::vector<std::string> ending = EndingEvents(c.result, wins, losses, c.sound);
    EXPECT_EQ(CountOf("background"), 1);
    EXPECT_EQ(CountOf("reveal"), c.result == TGameResult::Won ? 1 : 0);
    ASSERT_GE(observer.Events.size(), ending.size());
    EXPECT_EQ(std::vector<std::string>(
                  observer.Events.end() - long(ending.size()), observer.Events.end()),
        ending);
    if (!c.sound) {
        for (const std::string& e : observer.Events)
            EXPECT_NE(e.rfind("sound", 0), 0U) << e;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, GameEnd, testing::ValuesIn(kEndings),
    [](const testing::TestParamInfo<TEnding>& row) { return std::string(row.param.name); });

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
