// Passing the attack on: the position's moves with the passing rules, and the game's commands,
// stages and reports around them. Cards: 4 * rank + 1..4 for diamonds, clubs, spades, hearts
// (5 is the seven of diamonds, 6 of clubs, 7 of spades, 8 of hearts); hearts are trumps here.
#include "ClassicComputer.h"
#include "EngineFixture.h"
#include "PlayState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TRules kPassing { TRuleSet::Passing };

// A position with the player to lead (no table yet); the deck holds only the trump unless given.
TPlayState Lead(const TPosition& p, TSeatNo attacker = kPlayerSeat, TRules rules = kPassing)
{
    TPlayState s;
    const TGameState cards = MakeState(p);
    const int defenderCount
        = attacker == kPlayerSeat ? cards.Counts[kComputerSeat] : cards.Counts[kPlayerSeat];
    s.Arrange(cards, {}, attacker, TPhase::Lead, defenderCount, rules);
    return s;
}

TCardSet Set(std::initializer_list<int> cards)
{
    TCardSet set;
    for (int card : cards)
        set.add(card);
    return set;
}

std::vector<int> Row(const TPlayState& s)
{
    std::vector<int> row;
    for (int i = 1; i <= s.Cards().TableCount; ++i)
        row.push_back(s.Cards().TableCards[std::size_t(i)]);
    return row;
}

} // namespace

// When a defender may pass: nothing beaten yet, a card of the table's rank, and the side that
// would defend holding more cards than lie unbeaten now.
TEST(Passing, WhenTheDefenderMayPassTheAttackOn)
{
    struct TCase
    {
        const char* what;
        TPosition position;
        std::vector<int> moves; // by code, from the lead on
        std::vector<int> transfers;
    };
    // An array, not a vector: the positions' card lists live as long as it does.
    const TCase cases[] = {
        { "a seven on a seven", { { 5, 14, 31 }, { 6, 9, 19, 24 } }, { 5 }, { 6 } },
        { "every seven of the hand", { { 5, 14, 31 }, { 6, 7, 19, 24 } }, { 5 }, { 6, 7 } },
        { "the trump seven too", { { 5, 14, 31 }, { 8, 9, 19 } }, { 5 }, { 8 } },
        { "no seven, no pass", { { 5, 14, 31 }, { 9, 19, 24 } }, { 5 }, {} },
        // The player keeps one card after leading: one would lie unbeaten against one card.
        { "the attacker could not answer two", { { 5, 31 }, { 6, 9, 19 } }, { 5 }, {} },
        // Beaten once, the bout is no longer passed on: the seven added waits for an answer.
        { "nothing after a beat", { { 5, 7, 31, 32 }, { 6, 9, 19 } }, { 5, 9, 7 }, {} },
        // Passed back: the player again has nothing beaten and the computer holds three.
        { "passing back", { { 5, 7, 31 }, { 6, 9, 19, 24 } }, { 5, 70 }, { 7 } },
        // Passed back would put three unbeaten against the computer's two.
        { "not back to a short hand", { { 5, 7, 31 }, { 6, 9, 19 } }, { 5, 70 }, {} },
    };
    for (const TCase& c : cases) {
        TPlayState s = Lead(c.position);
        for (int code : c.moves)
            s.Play(TMove::Of(TCardNo(code)));
        const TCardSet transfers = s.Transfers();
        EXPECT_EQ(std::vector<int>(transfers.begin(), transfers.end()), c.transfers) << c.what;
        EXPECT_EQ(s.Moves().transfer, s.Transfers()) << c.what;
    }
}

TEST(Passing, TheClassicComputerNeverPasses)
{
    TPlayState s = Lead({ { 5, 14, 31 }, { 6, 9, 19, 24 } }, kPlayerSeat, TRules {});
    s.Play(TMove::Lay(5));
    EXPECT_TRUE(s.Transfers().empty());
    EXPECT_TRUE(s.Moves().transfer.empty());
    EXPECT_FALSE(s.Moves().contains(TMove::Transfer(6)));
}

// The roles swap; the new defender answers the last card laid first, and a bout passed on and
// then taken leaves the final attacker to draw first and to attack again.
TEST(Passing, ThePassSwapsTheRolesAndTheCardsAreAnsweredLastFirst)
{
    // The player: 7d, 9c, Ks; the computer: 7c, 8d, 10s, Jh; the deck: Ah (the trump) and 6d, 6c.
    TPlayState s = Lead({ { 5, 14, 31 }, { 6, 9, 19, 24 }, {}, { 36, 1, 2 } });
    s.Play(TMove::Lay(5));
    ASSERT_EQ(s.Phase(), TPhase::Defend);
    s.Play(TMove::Transfer(6));
    EXPECT_EQ(s.Attacker(), kComputerSeat);
    EXPECT_EQ(s.ToMove(), kPlayerSeat);
    EXPECT_EQ(s.Phase(), TPhase::Defend);
    EXPECT_EQ(s.Target(), 6);
    EXPECT_EQ(s.Unbeaten(), Set({ 5, 6 }));
    // Two cards of the player against two unbeaten: nothing more may be added.
    EXPECT_EQ(s.Allowance(), 0);
    // The seven of clubs first: the nine of clubs beats it; the seven of diamonds it could not.
    EXPECT_EQ(s.Legal(), Set({ 14 }));
    s.Play(TMove::Lay(14));
    EXPECT_EQ(s.Phase(), TPhase::Defend);
    EXPECT_EQ(s.Target(), 5);
    EXPECT_EQ(s.Unbeaten(), Set({ 5 }));
    EXPECT_TRUE(s.Legal().empty()); // the king of spades does not beat the seven of diamonds
    s.Play(TMove::Pass());
    // The player takes all three; the computer, the final attacker, draws first and attacks on.
    EXPECT_EQ(s.Hand(kPlayerSeat), Set({ 5, 6, 14, 31 }));
    EXPECT_EQ(s.Known(kPlayerSeat), Set({ 5, 6, 14 }));
    EXPECT_EQ(s.Attacker(), kComputerSeat);
    EXPECT_EQ(s.Phase(), TPhase::Lead);
    EXPECT_EQ(s.Count(kComputerSeat), 6); // three left, then the deck's three, trump last
    EXPECT_TRUE(s.Hand(kComputerSeat).contains(36));
    EXPECT_EQ(s.DeckCount(), 0);
}

// After a pass the attacker adds only when every card is beaten, and only while the defender can
// still answer every unbeaten card: the allowance is the defender's hand less the cards unbeaten.
TEST(Passing, TheAttackGrowsOnlyAsFarAsTheDefenderCanAnswer)
{
    // The player: 7d, 9c, 10d, Kc; the computer: 7c, 7s, 8d, 9d; the deck: Ah (the trump), 6d.
    TPlayState s = Lead({ { 5, 14, 17, 30 }, { 6, 7, 9, 13 }, {}, { 36, 1 } });
    s.Play(TMove::Lay(5));
    s.Play(TMove::Transfer(6));
    EXPECT_EQ(s.Allowance(), 3 - 2);
    s.Play(TMove::Lay(14)); // the nine of clubs on the seven of clubs
    EXPECT_EQ(s.Legal(), Set({ 17 })); // the ten of diamonds on the seven of diamonds
    s.Play(TMove::Lay(17));
    EXPECT_EQ(s.Phase(), TPhase::Add);
    EXPECT_EQ(s.ToMove(), kComputerSeat);
    EXPECT_EQ(s.Allowance(), 1); // the player holds one card
    EXPECT_EQ(s.Legal(), Set({ 7, 13 })); // sevens, nines and tens lie on the table
    EXPECT_TRUE(s.Transfers().empty());
    s.Play(TMove::Lay(13));
    EXPECT_EQ(s.Allowance(), 0);
    EXPECT_TRUE(s.Transfers().empty()); // beaten before: no passing any more
    s.Play(TMove::Pass()); // the king of clubs cannot beat: taken at once, nothing to throw in
    EXPECT_EQ(s.Hand(kPlayerSeat), Set({ 5, 6, 13, 14, 17, 30 }));
    EXPECT_EQ(s.Attacker(), kComputerSeat);
    EXPECT_EQ(s.Phase(), TPhase::Lead);
}

// Giving up part-way through a passed bout: the attacker throws in up to what the defender can
// still answer, and the cards go to the defender with everything else on the table.
TEST(Passing, GivingUpAfterAPartAnswerLeavesTheThrowInsToTheLimit)
{
    // The player: 7d, 9c, 10d, Js; the computer: 7c, 9s, 10s, Qs.
    TPlayState s = Lead({ { 5, 14, 17, 23, 33 }, { 6, 15, 19, 27 }, {}, { 36, 1 } });
    s.Play(TMove::Lay(5));
    s.Play(TMove::Transfer(6));
    s.Play(TMove::Lay(14));
    s.Play(TMove::Pass()); // gives up the seven of diamonds
    EXPECT_EQ(s.Phase(), TPhase::ThrowIn);
    EXPECT_EQ(s.ToMove(), kComputerSeat);
    EXPECT_EQ(s.Allowance(), 3 - 1); // three cards left against one unbeaten
    EXPECT_EQ(s.Legal(), Set({ 15 })); // the nine of spades matches the nine of clubs
    s.Play(TMove::Lay(15));
    s.Play(TMove::Pass());
    EXPECT_EQ(s.Hand(kPlayerSeat), Set({ 5, 6, 14, 15, 17, 23, 33 }));
    EXPECT_EQ(s.Attacker(), kComputerSeat);
}

// A chain of passes: each side passes once, then the first attacker answers all three sevens, the
// last laid first, and the bout beaten off gives the next attack to the side that beat it.
TEST(Passing, PassedBackTheFirstAttackerAnswersEverySeven)
{
    // The player: 7d, 7s, Kd, 8s, 10c; the computer: 7c, 8d, 9c, Jd, Qh.
    TPlayState s = Lead({ { 5, 7, 29, 11, 18 }, { 6, 9, 14, 21, 28 }, {}, { 36, 1 } });
    s.Play(TMove::Lay(5));
    s.Play(TMove::Transfer(6));
    s.Play(TMove::Transfer(7));
    EXPECT_EQ(s.Attacker(), kPlayerSeat);
    EXPECT_EQ(s.Unbeaten(), Set({ 5, 6, 7 }));
    EXPECT_EQ(s.Allowance(), 4 - 3);
    EXPECT_TRUE(s.Transfers().empty()); // no seven left in the computer's hand
    EXPECT_EQ(s.Target(), 7);
    // The seven of spades falls to the queen of hearts (trump), the seven of clubs to the nine of
    // clubs, the seven of diamonds to the eight of diamonds.
    for (int card : { 28, 14, 9 }) {
        ASSERT_TRUE(s.Legal().contains(card)) << card;
        s.Play(TMove::Lay(TCardNo(card)));
    }
    EXPECT_EQ(Row(s), (std::vector<int> { 5, 6, 7, 28, 14, 9 }));
    EXPECT_EQ(s.Phase(), TPhase::Add);
    s.Play(TMove::Pass()); // the player adds no more: beaten off
    EXPECT_TRUE(s.Cards().Discards.contains(28));
    EXPECT_EQ(s.Attacker(), kComputerSeat);
}

// A side that passes with its last card has not won yet: the bout goes on, and the game ends with
// it.
TEST(Passing, PassingTheLastCardEndsTheGameWithTheBout)
{
    // The player: 7d, 9c, Kc; the computer: only the seven of clubs; no deck.
    TPlayState s = Lead({ { 5, 14, 30 }, { 6 } });
    s.Play(TMove::Lay(5));
    s.Play(TMove::Transfer(6));
    EXPECT_FALSE(s.IsOver());
    EXPECT_EQ(s.Count(kComputerSeat), 0);
    s.Play(TMove::Lay(14));
    EXPECT_FALSE(s.IsOver());
    s.Play(TMove::Pass()); // nothing beats the seven of diamonds: taken
    EXPECT_TRUE(s.IsOver());
    EXPECT_EQ(s.Result(), TPlayResult::LostBy(kPlayerSeat));
}

// The classic computer passes when that spares it a trump or the table.
TEST(Passing, TheClassicComputerPassesRatherThanSpendATrumpOrTake)
{
    struct TCase
    {
        const char* what;
        TCardNo beat; // what it would beat with (0: take)
        std::vector<int> transfers;
        TMove expected;
    };
    const TCardSet trumps = SuitCards(Hearts);
    const std::vector<TCase> cases = {
        { "a plain beat stays a beat", 9, { 6 }, TMove::Lay(9) },
        { "a trump beat gives way to a plain pass", 24, { 6, 7 }, TMove::Transfer(6) },
        { "taking gives way to a plain pass", 0, { 7 }, TMove::Transfer(7) },
        { "taking gives way even to a trump pass", 0, { 8 }, TMove::Transfer(8) },
        { "a trump beat is no worse than a trump pass", 24, { 8 }, TMove::Lay(24) },
    };
    for (const TCase& c : cases) {
        TCardSet transfers;
        for (int card : c.transfers)
            transfers.add(card);
        EXPECT_EQ(TClassicComputer::PassOrBeat(c.beat, transfers, trumps), c.expected) << c.what;
    }
}

// The game's commands: a trump of the table's rank against a plain card either beats (PlayCard)
// or passes (TransferCard), and the stages and the button follow the swapped roles.
class PassingGameTest : public EngineTest
{
protected:
    void SetUp() override
    {
        game.SetRules(kPassing);
        // The computer has led the seven of diamonds; the player holds the seven of hearts
        // (trump), the nine of clubs and the king of clubs; the computer 8d, 9d, Js and Qs.
        Start({ { 8, 14, 30 }, { 9, 13, 23, 27 }, { 5 }, { 36, 1, 2 } }, TStage::PlayerDefends);
    }
};

TEST_F(PassingGameTest, TheTrumpSevenBeatsByPlayAndPassesByPass)
{
    EXPECT_EQ(game.Rules(), kPassing);
    EXPECT_EQ(game.LegalCards(), Set({ 8 }));
    EXPECT_EQ(game.TransferCards(), Set({ 8 }));
    EXPECT_EQ(game.PlayerView().Legal(), Set({ 8 }));
    EXPECT_EQ(game.PlayerView().Transfers(), Set({ 8 }));

    TGame copy(game);
    // Laid by PlayCard, the trump beats; the computer has no seven to add, so the bout is beaten
    // off and the player attacks.
    ASSERT_TRUE(copy.PlayCard(8));
    EXPECT_TRUE(copy.State().Discards.contains(5));
    EXPECT_TRUE(copy.State().Discards.contains(8));
    EXPECT_EQ(copy.Stage(), TStage::PlayerAttacks);

    EXPECT_FALSE(game.TransferCard(14)) << "the nine of clubs cannot pass";
    ASSERT_TRUE(game.TransferCard(8));
    EXPECT_TRUE(game.isConsistent());
    // The player attacks now; the computer answered both sevens (the trump with nothing: it
    // takes) or passed on; either way the stage says whose move it is.
    EXPECT_NE(EventAt("stage 1"), -1) << "the player's pass shows his attack";
}

TEST_F(PassingGameTest, ThePlayersPassIsAnsweredByTheComputer)
{
    ASSERT_TRUE(game.TransferCard(8));
    // The computer cannot beat the trump seven (it holds no trump) and holds no seven: it takes
    // both, the player may throw in, and the stage says so.
    EXPECT_EQ(game.Stage(), TStage::ComputerTakes);
    EXPECT_TRUE(game.ActionButtonVisible());
    EXPECT_EQ(s().AttacksLeft, 4 - 2);
    game.PressActionButton();
    EXPECT_TRUE(s().Hands[kComputerSeat].contains(5));
    EXPECT_TRUE(s().Hands[kComputerSeat].contains(8));
    EXPECT_EQ(game.Stage(), TStage::PlayerAttacks) << "the player attacked last and goes on";
}

TEST(PassingGame, TheComputerPassesAndThePlayerDefendsEveryCard)
{
    TMt64Random random { 1 };
    TRecordingObserver observer;
    TGame game { random, observer };
    game.SetRules(kPassing);
    // The player leads the seven of diamonds; the computer holds the seven of clubs and only a
    // trump that beats: it passes.
    game.SetPosition(MakeState({ { 5, 14, 17, 30 }, { 6, 24, 31 }, {}, { 36, 1, 2 }, Hearts, 3 }),
        TStage::PlayerAttacks);
    ASSERT_TRUE(game.isConsistent());
    game.PlayCard(5);
    EXPECT_EQ(game.Position().Attacker(), kComputerSeat);
    EXPECT_EQ(game.Stage(), TStage::PlayerDefends);
    EXPECT_TRUE(game.ActionButtonVisible());
    // The seven of clubs, laid last, is answered first: by a higher club.
    EXPECT_EQ(game.LegalCards(), Set({ 14, 30 }));
    EXPECT_TRUE(game.isConsistent());
    ASSERT_TRUE(game.PlayCard(14));
    EXPECT_EQ(game.LegalCards(), Set({ 17 }));
    ASSERT_TRUE(game.PlayCard(17));
    // Both answered, and the computer has nothing of the ranks on the table: beaten off, and the
    // player, who beat it, attacks.
    EXPECT_TRUE(game.isConsistent());
    EXPECT_EQ(game.Stage(), TStage::PlayerAttacks);
    EXPECT_TRUE(game.State().Discards.contains(5));
    EXPECT_TRUE(game.State().Discards.contains(6));
}
