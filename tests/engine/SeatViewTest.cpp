#include "EngineFixture.h"
#include "FixedDeckSource.h"

#include <random>
#include <string>

namespace {

// Everything a view shows, compared field by field.
void ExpectSameView(const TSeatView& a, const TSeatView& b)
{
    EXPECT_EQ(a.Seat(), b.Seat());
    EXPECT_EQ(a.Decision(), b.Decision());
    EXPECT_EQ(a.Legal(), b.Legal());
    EXPECT_EQ(a.CanPass(), b.CanPass());
    EXPECT_EQ(a.Allowance(), b.Allowance());
    EXPECT_EQ(a.Hand(), b.Hand());
    ASSERT_EQ(a.TableCount(), b.TableCount());
    for (int i = 0; i < a.TableCount(); ++i)
        EXPECT_EQ(a.TableCard(i), b.TableCard(i));
    for (TSeatNo seat : { kPlayerSeat, kComputerSeat }) {
        EXPECT_EQ(a.TableBy(seat), b.TableBy(seat));
        EXPECT_EQ(a.Count(seat), b.Count(seat));
        EXPECT_EQ(a.Known(seat), b.Known(seat));
    }
    EXPECT_EQ(a.Discards(), b.Discards());
    EXPECT_EQ(a.Trumps(), b.Trumps());
    EXPECT_EQ(a.TrumpCard(), b.TrumpCard());
    EXPECT_EQ(a.DeckCount(), b.DeckCount());
    EXPECT_EQ(a.Transfers(), b.Transfers());
    EXPECT_EQ(a.Rules(), b.Rules());
    EXPECT_EQ(a.Phase(), b.Phase());
    EXPECT_EQ(a.Attacker(), b.Attacker());
    EXPECT_EQ(a.BoutAllowance(), b.BoutAllowance());
    EXPECT_EQ(a.Unbeaten(), b.Unbeaten());
    EXPECT_EQ(a.Target(), b.Target());
}

// What the computer may know of the player's hand, worked out from the game's reports alone and
// not from any view: the cards the player took and has not played since, and the face-up trump
// once the player drew it.
class TKnowledge : public TNullObserver
{
public:
    void Dealt(TCardNo trumpCard, TRules) override
    {
        m_trumpCard = trumpCard;
        Known = {};
    }
    void CardLaid(TSeatNo side, TCardNo card, TLay) override
    {
        if (side == kPlayerSeat)
            Known.remove(card);
    }
    void TableTaken(TSeatNo side, TCardSet cards, TCardSet) override
    {
        if (side == kPlayerSeat)
            Known = Known | cards;
    }
    void HandRefilled(TSeatNo side, TCardSet drawn, bool) override
    {
        if (side == kPlayerSeat && drawn.contains(m_trumpCard))
            Known.add(m_trumpCard);
    }
    TCardSet Known;

private:
    TCardNo m_trumpCard = 0;
};

// The classic computer in the computer's chair, writing down every view it is handed and what
// it chose (passing the attack on too, where the rules allow it). The test (not the seat) may
// also look at the whole game at each decision.
class TRecordingSeat : public ISeat
{
public:
    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).card; }
    TMove DecideMove(const TSeatView& view) override
    {
        Views.push_back(view);
        if (Game)
            States.push_back(Game->State());
        if (Knowledge)
            Known.push_back(Knowledge->Known);
        const TMove move = m_rules.DecideMove(view);
        Choices.push_back(move.Code());
        return move;
    }
    const TGame* Game = nullptr;
    const TKnowledge* Knowledge = nullptr;
    std::vector<TSeatView> Views;
    std::vector<TGameState> States;
    std::vector<TCardSet> Known;
    std::vector<TCardNo> Choices;

private:
    TClassicComputer m_rules;
};

// A game dealt from a fixed deck, with the player's moves played back (a card, or 0 for the
// button) and the computer's views recorded.
struct TReplay
{
    TReplay(const std::array<TCardNo, 36>& deck, TRules rules)
        : source(deck)
    {
        game.SetComputer(seat);
        game.SetRules(rules);
        seat.Game = &game;
    }
    TFixedDeckSource source;
    TNullObserver none;
    TGame game { source, none };
    TRecordingSeat seat;

    void Play(const std::vector<TCardNo>& moves)
    {
        game.NewGame();
        for (const TCardNo move : moves) {
            if (move == 0)
                game.PressActionButton();
            else
                ASSERT_TRUE(game.PlayCard(move)) << "card " << int(move);
        }
    }
};

// The barrier of the view: at any decision of the computer, deal the same game again with the
// cards it cannot see (the player's cards it does not know, the deck below the top but above the
// face-up trump) shuffled among their places, and play the player's same moves. The computer is
// handed the same view, every field of it, at every decision up to that one, and so decides the
// same; with either rule set.
class SeatViewBarrier : public ::testing::TestWithParam<TRuleSet>
{ };

TEST_P(SeatViewBarrier, HiddenCardsPermutedLeaveTheViewAndTheChoice)
{
    const TRules rules { GetParam() };
    std::mt19937_64 shuffles(99);
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // The first game: a random player against the classic computer, its moves recorded.
        TMt64Random deals(seed), choices(seed + 1000);
        TKnowledge knowledge;
        TGame game(deals, knowledge);
        TRecordingSeat seat;
        seat.Game = &game;
        seat.Knowledge = &knowledge;
        game.SetComputer(seat);
        game.SetRules(rules);
        game.NewGame();
        std::array<TCardNo, 36> deck {};
        std::copy(game.State().Deck.begin() + 1, game.State().Deck.end(), deck.begin());
        std::vector<TCardNo> moves;
        std::vector<std::size_t> movesBefore; // the player's moves made before each decision
        movesBefore.assign(seat.Views.size(), 0);
        while (game.Stage() != TStage::Idle) {
            const TCardSet legal = game.LegalCards();
            const int n = legal.count() + (game.ActionButtonVisible() ? 1 : 0);
            const int pick = int(choices.Below(std::uint32_t(n)));
            const TCardNo move = pick < legal.count() ? *std::next(legal.begin(), pick) : 0;
            moves.push_back(move);
            if (move == 0)
                game.PressActionButton();
            else
                game.PlayCard(move);
            movesBefore.resize(seat.Views.size(), moves.size());
        }

        // One decision of this game, its hidden cards shuffled in the deal.
        const std::size_t k = std::size_t(shuffles() % seat.Views.size());
        const TGameState& s = seat.States[k];
        TCardSet hidden = s.Hands[kPlayerSeat] & ~seat.Known[k];
        for (int i = 2; i <= s.DeckCount; ++i) // Deck[1], the face-up trump, is seen by both
            hidden.add(s.Deck[size_t(i)]);
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < 36; ++i)
            if (hidden.contains(deck[i]))
                places.push_back(i);
        // Who attacked first is public: it tells which side held the lower trump. Orders that
        // would change it are not consistent with what the computer knows, and are drawn again.
        const auto firstStage = [](const std::array<TCardNo, 36>& order) {
            TFixedDeckSource source(order);
            TNullObserver quiet;
            TGame probe(source, quiet);
            return probe.DealCards();
        };
        std::array<TCardNo, 36> permuted = deck;
        for (int attempt = 0; attempt < 100; ++attempt) {
            permuted = deck;
            for (std::size_t i = places.size(); i > 1; --i)
                std::swap(permuted[places[i - 1]], permuted[places[shuffles() % i]]);
            if (firstStage(permuted) == firstStage(deck))
                break;
        }
        TReplay replay(permuted, rules);
        replay.Play(std::vector<TCardNo>(moves.begin(), moves.begin() + long(movesBefore[k])));
        ASSERT_GT(replay.seat.Views.size(), k);
        for (std::size_t d = 0; d <= k; ++d) {
            SCOPED_TRACE(d);
            ExpectSameView(seat.Views[d], replay.seat.Views[d]);
            EXPECT_EQ(seat.Choices[d], replay.seat.Choices[d]);
        }
        checked += places.size() > 1;
    }
    EXPECT_GT(checked, 30) << "too few decisions with cards to permute";
}

INSTANTIATE_TEST_SUITE_P(Rules, SeatViewBarrier,
    ::testing::Values(TRuleSet::Classic, TRuleSet::Passing),
    [](const ::testing::TestParamInfo<TRuleSet>& param) {
        return std::string(param.param == TRuleSet::Passing ? "Passing" : "Classic");
    });

// What the computer knows of the player's hand: the cards the player took, until played, and
// the face-up trump once the player drew it.
TEST_F(EngineTest, TheComputerRemembersTheCardsThePlayerTook)
{
    TRecordingSeat seat;
    game.SetComputer(seat);
    // The computer's six of diamonds (1) lies unbeaten; the player takes it with the queen of
    // clubs (27) the computer threw in, and the computer leads again.
    Start({ .player = { 35, 34, 33 }, .computer = { 4, 2, 27, 10 }, .table = { 1 }, .deck = {} },
        TStage::PlayerDefends);
    game.PressActionButton();
    ASSERT_FALSE(seat.Views.empty());
    const TSeatView& lead = seat.Views.back();
    EXPECT_EQ(lead.Decision(), TDecision::Lead);
    TCardSet taken;
    taken.add(1);
    for (const TSeatView& view : seat.Views) {
        if (view.Decision() == TDecision::ThrowIn) {
            EXPECT_FALSE(view.Known(kPlayerSeat).contains(1)) << "known before it was taken";
        }
    }
    EXPECT_EQ(lead.Known(kPlayerSeat) & taken, taken);
    // With the deck empty the computer can place every card: the rest of the player's hand.
    EXPECT_EQ(lead.Unseen(), s().Hands[kPlayerSeat] & ~lead.Known(kPlayerSeat));
    EXPECT_EQ(lead.Count(kPlayerSeat), s().Counts[kPlayerSeat]);
}

// A seat that breaks the rules is a fault of the program, not a move to skip.
TEST_F(EngineTest, AMoveTheRulesRefuseIsAFault)
{
    struct TCheat : ISeat
    {
        TCardNo Decide(const TSeatView& view) override
        {
            return view.Decision() == TDecision::Lead ? TCardNo(36) : TCardNo(0);
        }
    } cheat;
    game.SetComputer(cheat);
    // 36 is the player's card, not the computer's; and a lead cannot be passed either.
    Start({ .player = { 35, 36 }, .computer = { 5, 6 }, .deck = { 20 } }, TStage::Idle);
    EXPECT_THROW(game.ComputerAttack(), std::logic_error);
}

// The player's chair: what to decide at each stage, with the legal cards of the play command.
TEST_F(EngineTest, ThePlayersViewFollowsTheStage)
{
    struct Case
    {
        TStage stage;
        std::initializer_list<int> table;
        TDecision decision;
        bool canPass;
    };
    const Case cases[] = {
        { TStage::Idle, {}, TDecision::None, false },
        { TStage::PlayerAttacks, {}, TDecision::Lead, false },
        { TStage::PlayerAttacks, { 1, 5 }, TDecision::Add, true },
        { TStage::PlayerDefends, { 2 }, TDecision::Defend, true },
        { TStage::ComputerTakes, { 3 }, TDecision::ThrowIn, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        Start({ .player = { 6, 7, 9, 35 },
                  .computer = { 10, 11 },
                  .table = c.table,
                  .deck = { 20 },
                  .attacksLeft = 2 },
            c.stage);
        const TSeatView view = game.PlayerView();
        EXPECT_EQ(view.Seat(), kPlayerSeat);
        EXPECT_EQ(view.Decision(), c.decision);
        EXPECT_EQ(view.CanPass(), c.canPass);
        EXPECT_EQ(view.Legal(), game.LegalCards());
        EXPECT_EQ(view.Hand(), s().Hands[kPlayerSeat]);
        EXPECT_EQ(view.Count(kComputerSeat), 2);
    }
}

} // namespace
