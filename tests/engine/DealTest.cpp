#include "EngineFixture.h"
#include "FixedDeckSource.h"

#include <array>
#include <deque>
#include <numeric>
#include <random>

namespace {

// Hands out a fixed list of picks (0-based), as the generator would.
class TPicks : public IRandomSource
{
public:
    explicit TPicks(std::deque<std::uint32_t> picks)
        : m_picks(std::move(picks))
    { }
    std::uint32_t Below(std::uint32_t k) override
    {
        EXPECT_FALSE(m_picks.empty());
        const std::uint32_t p = m_picks.front();
        m_picks.pop_front();
        EXPECT_LT(p, k);
        return p;
    }

private:
    std::deque<std::uint32_t> m_picks;
};

std::vector<int> DeckOf(const TGame& game)
{
    const auto& d = game.State().Deck;
    return { d.begin() + 1, d.end() };
}

std::vector<int> Shuffled(std::deque<std::uint32_t> picks)
{
    TPicks source(std::move(picks));
    TNullObserver none;
    TGame game(source, none);
    game.DealCards();
    return DeckOf(game);
}

TEST(Deal, ShuffleMovesThePickedCardToTheTopOfTheUnsettledPart)
{
    std::deque<std::uint32_t> last, first;
    for (std::uint32_t k = 36; k >= 1; --k) {
        last.push_back(k - 1); // pick p = k: nothing moves
        first.push_back(0); // pick p = 1: the bottom card goes to position k
    }
    std::vector<int> identity(36);
    std::iota(identity.begin(), identity.end(), 1);
    EXPECT_EQ(Shuffled(last), identity);
    EXPECT_EQ(Shuffled(first), std::vector<int>(identity.rbegin(), identity.rend()));

    // Only the first step picks position 1: card 1 goes to the top and the rest close up.
    std::deque<std::uint32_t> once = last;
    once.front() = 0;
    std::vector<int> expected(identity.begin() + 1, identity.end());
    expected.push_back(1);
    EXPECT_EQ(Shuffled(once), expected);
}

// The shuffle against the rule written out with a plain vector, for many pick sequences.
TEST(Deal, ShuffleTakesOutEachPickAndClosesTheGap)
{
    std::mt19937_64 numbers(2024);
    for (int round = 0; round < 2000; ++round) {
        std::deque<std::uint32_t> picks;
        std::vector<int> expected(36);
        std::iota(expected.begin(), expected.end(), 1);
        for (std::uint32_t k = 36; k >= 1; --k) {
            const std::uint32_t p = std::uint32_t(numbers() % k); // 0-based
            picks.push_back(p);
            const int card = expected[p];
            expected.erase(expected.begin() + p);
            expected.insert(expected.begin() + (k - 1), card);
        }
        ASSERT_EQ(Shuffled(picks), expected) << "round " << round;
    }
}

// The generator and the shuffle together, pinned: a change here changes every seeded game.
TEST(Deal, SeededDealsArePinned)
{
    struct Case
    {
        std::uint64_t seed;
        std::array<int, 36> deck;
    };
    const Case cases[] = {
        { 1,
            { 36, 19, 27, 28, 25, 35, 29, 33, 2, 8, 3, 16, 9, 24, 31, 14, 10, 21, 32, 13, 12, 17,
                11, 30, 22, 7, 26, 23, 4, 20, 34, 15, 1, 18, 6, 5 } },
        { 20261215,
            { 9, 25, 5, 16, 31, 4, 11, 7, 36, 6, 26, 14, 12, 24, 28, 17, 34, 3, 8, 1, 33, 19, 35,
                15, 21, 10, 13, 29, 20, 23, 2, 18, 27, 22, 30, 32 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        TMt64Random random(c.seed);
        TNullObserver none;
        TGame game(random, none);
        game.DealCards();
        EXPECT_EQ(DeckOf(game), std::vector<int>(c.deck.begin(), c.deck.end()));
    }
}

TEST(Deal, EveryDealLeavesAFreshConsistentGame)
{
    TMt64Random random(7);
    TRecordingObserver observer;
    TGame game(random, observer);
    for (int i = 0; i < 500; ++i) {
        observer.Events.clear();
        game.DealCards();
        const TGameState& s = game.State();
        ASSERT_TRUE(game.isConsistent());
        EXPECT_EQ(s.DeckCount, 24);
        EXPECT_EQ(s.TableCount, 0);
        EXPECT_TRUE(s.Discards.empty());
        EXPECT_TRUE((s.PlayerHand & s.ComputerHand).empty());
        EXPECT_TRUE(s.TrumpCards.contains(s.Deck[1]));
        EXPECT_FALSE((s.PlayerHand | s.ComputerHand).contains(s.Deck[1]));
        EXPECT_EQ(observer.Events,
            (std::vector<std::string> {
                "icon " + std::to_string(SuitOf(s.Deck[1])), "layout", "redraw" }));
    }
}

// A deck with the given hands (player on top) and the given trump card underneath; the other
// cards fill the middle in order.
std::array<TCardNo, 36> DeckWith(std::array<int, 6> player, std::array<int, 6> computer, int bottom)
{
    std::array<TCardNo, 36> deck {};
    TCardSet used;
    used.add(bottom);
    for (int i = 0; i < 6; ++i) {
        deck[35 - i] = TCardNo(player[i]);
        deck[29 - i] = TCardNo(computer[i]);
        used.add(player[i]);
        used.add(computer[i]);
    }
    deck[0] = TCardNo(bottom);
    int next = 1;
    for (TCardNo c : ~used)
        deck[next++] = c;
    return deck;
}

TEST(Deal, TheLowerTrumpMovesFirst)
{
    // Hearts are trumps in every case: the bottom card is the king of hearts (32).
    struct Case
    {
        const char* what;
        std::array<int, 6> player, computer;
        bool playerFirst;
    };
    const Case cases[] = {
        { "no trumps anywhere", { 1, 2, 3, 5, 6, 7 }, { 9, 10, 11, 13, 14, 15 }, true },
        { "only the player", { 36, 2, 3, 5, 6, 7 }, { 9, 10, 11, 13, 14, 15 }, true },
        { "only the computer, however high", { 1, 2, 3, 5, 6, 7 }, { 36, 10, 11, 13, 14, 15 },
            false },
        { "computer's 6 below player's 7", { 8, 2, 3, 5, 6, 7 }, { 4, 10, 11, 13, 14, 15 }, false },
        { "player's 7 below computer's 8", { 8, 2, 3, 5, 6, 7 }, { 12, 10, 11, 13, 14, 15 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFixedDeckSource source(DeckWith(c.player, c.computer, 32));
        TNullObserver none;
        TGame game(source, none);
        EXPECT_EQ(game.DealCards(), c.playerFirst);
        EXPECT_EQ(game.State().TrumpCards, SuitCards(Hearts));
        EXPECT_EQ(game.State().PlayerHand.count(), 6);
    }
}

TEST(Deal, FixedDeckSourceReproducesAnyOrder)
{
    TMt64Random random(99);
    for (int round = 0; round < 50; ++round) {
        TNullObserver none;
        TGame dealt(random, none);
        dealt.DealCards();
        std::array<TCardNo, 36> order {};
        std::copy(dealt.State().Deck.begin() + 1, dealt.State().Deck.end(), order.begin());
        TFixedDeckSource source(order);
        TGame replayed(source, none);
        replayed.DealCards();
        EXPECT_EQ(DeckOf(replayed), DeckOf(dealt));
    }
}

TEST_F(EngineTest, NewGameMidGameKeepsTheScoreAndEmptiesTheDiscards)
{
    TGameState state = MakeState(
        { .player = { 1, 2 }, .computer = { 3 }, .table = { 5, 9 }, .deck = { 36, 30 } });
    state.Wins = 3;
    state.Losses = 2;
    game.SetPosition(state, TStage::stPlayerAttacks);
    ASSERT_FALSE(game.State().Discards.empty());
    game.NewGame();
    EXPECT_EQ(s().Wins, 3);
    EXPECT_EQ(s().Losses, 2);
    EXPECT_TRUE(s().Discards.empty());
    EXPECT_TRUE(game.isConsistent());
    EXPECT_NE(game.Stage(), TStage::stIdle);
}

// The generator is the 64-bit Mersenne Twister of the standard library, word for word: across
// several refills of its 312 words, for seeds at both ends, and after a reseeding.
TEST(Random, SameWordsAsTheStandardMersenneTwister)
{
    for (std::uint64_t seed : { 0ULL, 1ULL, 5489ULL, 20261215ULL, ~0ULL }) {
        SCOPED_TRACE(seed);
        std::mt19937_64 standard(seed);
        TMt64Random ours(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(ours.Next(), standard()) << "word " << i;
        standard.seed(seed + 1);
        ours.Seed(seed + 1);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(ours.Next(), standard()) << "word " << i << " after reseeding";
    }
    // The standard's own check: the 10,000th word from the default seed.
    TMt64Random check(5489);
    for (int i = 1; i < 10000; ++i)
        check.Next();
    EXPECT_EQ(check.Next(), 9981545732273789042ULL);
}

// The deal's 36 draws in one call are the numbers of 36 calls of Below, and the source goes on
// from the same place.
TEST(Random, ShufflePicksAreTheDrawsOfBelow)
{
    TMt64Random batch(77), single(77);
    for (int deal = 0; deal < 20; ++deal) {
        std::array<std::uint8_t, 36> picks {};
        batch.ShufflePicks(picks);
        for (std::uint32_t i = 0; i < 36; ++i)
            ASSERT_EQ(picks[i], single.Below(36 - i)) << "deal " << deal << ", draw " << i;
    }
    EXPECT_EQ(batch.Below(1000), single.Below(1000));
}

TEST(Random, BelowStaysInRangeAndReachesEveryValue)
{
    TMt64Random random(5);
    for (std::uint32_t k : { 1U, 2U, 5U, 36U }) {
        std::vector<int> seen(k);
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t v = random.Below(k);
            ASSERT_LT(v, k);
            ++seen[v];
        }
        for (std::uint32_t v = 0; v < k; ++v)
            EXPECT_GT(seen[v], 0) << "k=" << k << " v=" << v;
    }
}

} // namespace
