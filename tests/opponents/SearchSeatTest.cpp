#include "SearchSeat.h"
#include "ClassicComputer.h"
#include "Game.h"
#include "Mt64Random.h"
#include "RandomStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

namespace {

// Passes a seat's answers on, and keeps the first.
class TFirstAnswer : public ISeat
{
public:
    explicit TFirstAnswer(ISeat& seat)
        : m_seat(seat)
    { }
    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        const TMove move = m_seat.DecideMove(view);
        if (!First)
            First = move.Code();
        return move;
    }
    // The first move's code.
    std::optional<TCardNo> First;

private:
    ISeat& m_seat;
};

// A position from the middle of a seeded game: the classic computer against random moves for a
// random number of commands; nothing when the game ended first.
std::optional<std::pair<TGameState, TStage>> MidGame(
    std::uint64_t seed, std::mt19937_64& rng, TRules rules)
{
    TMt64Random deal(seed);
    TNullObserver none;
    TGame game(deal, none);
    game.SetRules(rules);
    game.NewGame();
    const int commands = int(rng() % 40);
    for (int i = 0; i < commands && game.Stage() != TStage::Idle; ++i) {
        const TCardSet legal = game.LegalCards();
        const int pick = int(rng() % std::uint64_t(legal.count() + 1));
        if (pick < legal.count())
            game.PlayCard(*std::next(legal.begin(), pick));
        else
            game.PressActionButton();
    }
    if (game.Stage() == TStage::Idle)
        return std::nullopt;
    // A position set up from the record takes the table as attack and answer in turn; a bout
    // passed on is not that shape, and is left out.
    TGame again(deal, none);
    again.SetRules(rules);
    again.SetPosition(game.State(), game.Stage());
    const TPlayState& a = again.Position();
    const TPlayState& b = game.Position();
    if (a.Attacker() != b.Attacker() || a.Phase() != b.Phase() || a.Unbeaten() != b.Unbeaten()
        || a.TableBy(kComputerSeat) != b.TableBy(kComputerSeat))
        return std::nullopt;
    return std::make_pair(game.State(), game.Stage());
}

// The hidden cards of one side, shuffled among their places: the hand's cards (but the one kept)
// and the deck below the face-up trump.
TGameState Permuted(TGameState s, TSeatNo hidden, TCardNo keep, std::mt19937_64& rng)
{
    TCardSet& hand = hidden == kPlayerSeat ? s.Hands[kPlayerSeat] : s.Hands[kComputerSeat];
    std::vector<TCardNo> cards;
    for (TCardNo c : hand)
        if (c != keep)
            cards.push_back(c);
    const std::size_t inHand = cards.size();
    for (int i = 2; i <= s.DeckCount; ++i)
        cards.push_back(s.Deck[std::size_t(i)]);
    std::shuffle(cards.begin(), cards.end(), rng);
    hand = {};
    hand.add(keep);
    for (std::size_t i = 0; i < inHand; ++i)
        hand.add(cards[i]);
    for (int i = 2; i <= s.DeckCount; ++i)
        s.Deck[std::size_t(i)] = cards[inHand + std::size_t(i - 2)];
    return s;
}

enum class TAsk { PlayerChair, ComputerLeads, ComputerDefends, ComputerThrowsIn };

// The strong seat's first decision in the position, asked the given way, with a fresh seat on
// the random stream of the seed.
std::optional<TCardNo> FirstDecision(const TGameState& s, TStage stage, TAsk ask,
    TCardNo playerCard, std::uint64_t seed, TRules rules)
{
    TMt64Random deal(1);
    TMt64Random stream(StreamSeed(seed, TStream::Opponent));
    TSearchSeat seat(TSearchBudget::Strong(), stream);
    TFirstAnswer answer(seat);
    TNullObserver none;
    TGame game(deal, none);
    game.SetComputer(answer);
    game.SetRules(rules);
    switch (ask) {
    case TAsk::PlayerChair:
        game.SetPosition(s, stage);
        return seat.DecideMove(game.PlayerView()).Code();
    case TAsk::ComputerLeads: // the player's attack is over before it began: the computer leads
        game.SetPosition(s, TStage::PlayerDefends);
        game.ComputerAttack();
        break;
    case TAsk::ComputerDefends:
        game.SetPosition(s, stage);
        game.PlayCard(playerCard);
        break;
    case TAsk::ComputerThrowsIn:
        game.SetPosition(s, stage);
        game.PressActionButton();
        break;
    }
    return answer.First;
}

// Over many positions from seeded games, the hidden cards (the other hand's cards and the deck
// below the face-up trump) are shuffled among their places: the seat, with the same random
// stream, must decide the same. It decides from its side's view alone; with passing too.
class SearchSeatRules : public testing::TestWithParam<TRuleSet>
{
protected:
    TRules Rules() const { return { GetParam() }; }
};

INSTANTIATE_TEST_SUITE_P(BothRuleSets, SearchSeatRules,
    testing::Values(TRuleSet::Classic, TRuleSet::Passing),
    [](const testing::TestParamInfo<TRuleSet>& param) {
        return param.param == TRuleSet::Classic ? "Classic" : "Passing";
    });

TEST_P(SearchSeatRules, HiddenCardsNeverChangeTheDecision)
{
    std::mt19937_64 rng(2024);
    int compared = 0, moved = 0;
    for (std::uint64_t seed = 1; compared < 160; ++seed) {
        const auto position = MidGame(seed, rng, Rules());
        if (!position)
            continue;
        const auto& [s, stage] = *position;
        TAsk ask = TAsk::PlayerChair;
        TCardNo playerCard = 0;
        const TCardSet ranks = SameRanks([&] {
            TCardSet t;
            for (int i = 1; i <= s.TableCount; ++i)
                t.add(s.TableCards[std::size_t(i)]);
            return t;
        }());
        switch (seed % 4) {
        case 1:
            if (stage == TStage::PlayerAttacks && s.TableCount == 0)
                ask = TAsk::ComputerLeads;
            break;
        case 2:
            playerCard
                = (s.Hands[kPlayerSeat] & (s.TableCount == 0 ? TCardSet::all() : ranks)).lowest();
            if (stage == TStage::PlayerAttacks && playerCard != 0)
                ask = TAsk::ComputerDefends;
            break;
        case 3:
            if (stage == TStage::PlayerDefends)
                ask = TAsk::ComputerThrowsIn;
            break;
        }
        const TSeatNo hidden = ask == TAsk::PlayerChair ? kComputerSeat : kPlayerSeat;
        const TGameState other = Permuted(s, hidden, playerCard, rng);
        SCOPED_TRACE(testing::Message() << "seed " << seed << " ask " << int(ask));
        const auto first = FirstDecision(s, stage, ask, playerCard, seed, Rules());
        const auto second = FirstDecision(other, stage, ask, playerCard, seed, Rules());
        // A computer with no card left is not asked for throw-ins: nothing to compare.
        ASSERT_EQ(first.has_value(), second.has_value());
        if (!first)
            continue;
        EXPECT_EQ(first, second);
        ++compared;
        moved += other == s ? 0 : 1;
    }
    EXPECT_GT(moved, 120) << "too few positions had hidden cards to shuffle";
}

// A random legal move, the button and the passes included while there are any.
void RandomPlayerMove(TGame& game, std::mt19937_64& rng)
{
    const TCardSet legal = game.LegalCards();
    const TCardSet passes = game.TransferCards();
    const int moves = legal.count() + passes.count() + (game.ActionButtonVisible() ? 1 : 0);
    const int pick = int(rng() % std::uint64_t(moves));
    if (pick < legal.count())
        ASSERT_TRUE(game.PlayCard(*std::next(legal.begin(), pick)));
    else if (pick < legal.count() + passes.count())
        ASSERT_TRUE(game.TransferCard(*std::next(passes.begin(), pick - legal.count())));
    else
        game.PressActionButton();
}

// Whole seeded games with the strong seat in either chair: the game refuses a wrong move of the
// computer's seat with an exception, and of the player's with a false.
TEST_P(SearchSeatRules, EveryMoveIsLegalInEitherChair)
{
    std::mt19937_64 rng(5);
    TClassicComputer classic;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        TMt64Random deal(seed);
        TMt64Random stream(StreamSeed(seed, TStream::Opponent));
        TSearchSeat seat(TSearchBudget::Strong(), stream);
        TNullObserver none;
        TGame game(deal, none);
        const bool computerChair = seed % 2 == 0;
        game.SetComputer(computerChair ? static_cast<ISeat&>(seat) : classic);
        game.SetRules(Rules());
        ASSERT_NO_THROW(game.NewGame());
        while (game.Stage() != TStage::Idle) {
            if (computerChair) {
                ASSERT_NO_THROW(RandomPlayerMove(game, rng));
            } else {
                const TMove move = seat.DecideMove(game.PlayerView());
                if (move.kind == TMoveKind::Pass) {
                    ASSERT_TRUE(game.ActionButtonVisible());
                    game.PressActionButton();
                } else if (move.kind == TMoveKind::Transfer) {
                    ASSERT_TRUE(game.TransferCard(move.card));
                } else {
                    ASSERT_TRUE(game.PlayCard(move.card));
                }
            }
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

// A small seeded match on paired deals: a searcher with a tenth of the strong budget, in the
// player's chair and in the computer's, against the classic rules in the other. On these seeds it
// wins 236 of its 300 games and loses 43; the classic rules in its place win 37 % and lose 37 %.
TEST(SearchSeat, ClearlyStrongerThanTheClassicComputer)
{
    TSearchBudget small = TSearchBudget::Strong();
    small.samples /= 10;
    small.endgameNodes /= 10;
    small.sampleNodes /= 10;
    TClassicComputer classic;
    int wins = 0, losses = 0, games = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        for (const bool searcherIsPlayer : { true, false }) {
            TMt64Random deal(seed);
            TMt64Random stream(StreamSeed(seed, TStream::Opponent));
            TSearchSeat seat(small, stream);
            TNullObserver none;
            TGame game(deal, none);
            game.SetComputer(searcherIsPlayer ? static_cast<ISeat&>(classic) : seat);
            ISeat& player = searcherIsPlayer ? static_cast<ISeat&>(seat) : classic;
            game.NewGame();
            while (game.Stage() != TStage::Idle) {
                const TCardNo card = player.Decide(game.PlayerView());
                if (card == 0)
                    game.PressActionButton();
                else
                    ASSERT_TRUE(game.PlayCard(card));
            }
            const int result = game.State().Wins - game.State().Losses;
            const int forSearcher = searcherIsPlayer ? result : -result;
            wins += forSearcher > 0 ? 1 : 0;
            losses += forSearcher < 0 ? 1 : 0;
            ++games;
        }
    }
    RecordProperty("wins", wins);
    RecordProperty("losses", losses);
    EXPECT_GT(wins, games * 60 / 100);
    EXPECT_GT(wins, 2 * losses);
}

} // namespace
