#include "EngineFixture.h"
#include "FixedDeckSource.h"

#include <array>
#include <cmath>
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
    // Worked out apart from this code by tests/engine/deal_reference.py.
    const Case cases[] = {
        { 1,
            { 10, 12, 16, 13, 2, 18, 36, 9, 1, 34, 19, 33, 20, 22, 14, 15, 7, 26, 31, 4, 23, 28, 21,
                35, 27, 24, 6, 8, 29, 17, 32, 3, 11, 25, 30, 5 } },
        { 20261215,
            { 30, 23, 9, 26, 2, 8, 7, 19, 22, 10, 4, 18, 24, 17, 21, 12, 25, 29, 14, 5, 11, 16, 13,
                31, 33, 15, 27, 36, 35, 3, 28, 20, 6, 34, 1, 32 } },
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
        EXPECT_TRUE((s.Hands[kPlayerSeat] & s.Hands[kComputerSeat]).empty());
        EXPECT_TRUE(s.TrumpCards.contains(s.Deck[1]));
        EXPECT_FALSE((s.Hands[kPlayerSeat] | s.Hands[kComputerSeat]).contains(s.Deck[1]));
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
        EXPECT_EQ(game.State().Hands[kPlayerSeat].count(), 6);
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
    game.SetPosition(state, TStage::PlayerAttacks);
    ASSERT_FALSE(game.State().Discards.empty());
    game.NewGame();
    EXPECT_EQ(s().Wins, 3);
    EXPECT_EQ(s().Losses, 2);
    EXPECT_TRUE(s().Discards.empty());
    EXPECT_TRUE(game.isConsistent());
    EXPECT_NE(game.Stage(), TStage::Idle);
}

// The generator's words are the standard's own check: the 10,000th word from the default seed.
// A reseeding starts the words again.
TEST(Random, TheStandardMersenneTwistersWords)
{
    TMt64Random check(5489);
    for (int i = 1; i < 10000; ++i)
        check.Next();
    EXPECT_EQ(check.Next(), 9981545732273789042ULL);
    check.Seed(5489);
    const std::uint64_t first = check.Next();
    EXPECT_EQ(TMt64Random(5489).Next(), first);
}

// A batch's draws are the digits of floor(word * B / 2^64) in the mixed radix of its ks (the
// first draw the most significant), worked out here with wide arithmetic instead of the chain. A
// word whose rest word * B mod 2^64 is below 2^64 mod B favours some draws and must be thrown
// back: the batch then comes from the next word.
template <int From, int To> void ExpectDigitsOfTheScaledWord(std::uint64_t word)
{
    __extension__ typedef unsigned __int128 TWide;
    constexpr std::uint64_t kNext = 0x9E3779B97F4A7C15ULL; // not thrown back for any batch here
    TWide bound = 1;
    for (int k = To; k <= From; ++k)
        bound *= unsigned(k);
    const TWide favouring = (TWide(1) << 64) % bound;
    const bool thrownBack = ((TWide(word) * bound) & ~std::uint64_t(0)) < favouring;
    TWide scaled = (TWide(thrownBack ? kNext : word) * bound) >> 64;
    std::array<std::uint8_t, From - To + 1> expected {};
    for (int k = To; k <= From; ++k) { // least significant digit first
        expected[std::size_t(From - k)] = std::uint8_t(scaled % unsigned(k));
        scaled /= unsigned(k);
    }
    std::array<std::uint8_t, From - To + 1> picks {};
    int taken = 0;
    TMt64Random::DrawBatch<From, To>([&] { return taken++ == 0 ? word : kNext; }, picks.data());
    EXPECT_EQ(taken, thrownBack ? 2 : 1) << "word " << word;
    EXPECT_EQ(picks, expected) << "word " << word;
}

TEST(Random, ABatchIsTheDigitsOfTheScaledWord)
{
    std::mt19937_64 words(3);
    for (int i = 0; i < 20000; ++i) { // a few of these words are thrown back by 27..16
        const std::uint64_t word = words();
        ExpectDigitsOfTheScaledWord<36, 28>(word);
        ExpectDigitsOfTheScaledWord<27, 16>(word);
        ExpectDigitsOfTheScaledWord<15, 1>(word);
        ExpectDigitsOfTheScaledWord<2, 2>(word);
    }
    // The largest word, a small one, and words with a rest of 0 (B is even).
    for (std::uint64_t word :
        { ~std::uint64_t(0), std::uint64_t(12345), std::uint64_t(0), std::uint64_t(1) << 63 }) {
        ExpectDigitsOfTheScaledWord<36, 28>(word);
        ExpectDigitsOfTheScaledWord<15, 1>(word);
    }
}

// A word whose rest is one of the few that favour some draws is thrown back, and the whole batch
// comes from the next word; any other word is used.
TEST(Random, AFavouringWordIsThrownBack)
{
    struct Case
    {
        std::vector<std::uint64_t> words;
        std::size_t used; // how many words the batch takes
    };
    const std::uint64_t plain = 0x9E3779B97F4A7C15ULL;
    const Case cases[] = {
        { { plain }, 1 },
        { { 0, plain }, 2 }, // a rest of 0 is below 2^64 mod B, which is not 0 for these ks
        { { std::uint64_t(1) << 63, plain }, 2 }, // B is even: the rest is 0 again
        { { 0, 0, plain }, 3 },
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        std::array<std::uint8_t, 9> picks {}, alone {};
        TMt64Random::DrawBatch<36, 28>([&] { return c.words[next++]; }, picks.data());
        EXPECT_EQ(next, c.used);
        TMt64Random::DrawBatch<36, 28>([&] { return plain; }, alone.data());
        EXPECT_EQ(picks, alone);
    }
}

// Every draw of the deal is in its range and spread evenly over it: counted over many deals, each
// value of each draw comes within six standard deviations of its share, with a fixed seed, so
// a draw that reused another's digits or lost a range would show.
TEST(Random, ShufflePicksAreEvenlySpread)
{
    constexpr int kDeals = 72000;
    TMt64Random random(77);
    std::array<std::array<int, 36>, 36> counts {};
    for (int deal = 0; deal < kDeals; ++deal) {
        std::array<std::uint8_t, 36> picks {};
        random.ShufflePicks(picks);
        for (int i = 0; i < 36; ++i) {
            ASSERT_LT(picks[std::size_t(i)], 36 - i) << "deal " << deal << ", draw " << i;
            ++counts[std::size_t(i)][picks[std::size_t(i)]];
        }
    }
    for (int i = 0; i < 35; ++i) { // the last draw, from 0..0, says nothing
        const double share = 1.0 / (36 - i);
        const double mean = kDeals * share;
        const double spread = 6 * std::sqrt(kDeals * share * (1 - share));
        for (int v = 0; v < 36 - i; ++v)
            EXPECT_NEAR(counts[std::size_t(i)][std::size_t(v)], mean, spread)
                << "draw " << i << ", value " << v;
    }
    // The two draws that meet across a batch's end are independent: every pair comes up.
    std::array<std::array<bool, 28>, 28> pairs {};
    for (int deal = 0; deal < 20000; ++deal) {
        std::array<std::uint8_t, 36> picks {};
        random.ShufflePicks(picks);
        pairs[picks[8]][picks[9]] = true;
    }
    for (int a = 0; a < 28; ++a)
        for (int b = 0; b < 27; ++b)
            EXPECT_TRUE(pairs[std::size_t(a)][std::size_t(b)]) << a << ", " << b;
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
