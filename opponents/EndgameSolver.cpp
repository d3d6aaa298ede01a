// The exact solution of a position in which every card is known: after the deck is used up the
// other hand is exactly the cards a side cannot see, and in a sampled position every card is
// placed. The game is then a finite game of perfect information with three outcomes.
//
// The value, seat 0's, is found by two yes-or-no searches: "does seat 0 at least draw?", then
// "does it win?" (or "does it lose?"). A yes-or-no search stops at the first move that proves it
// (for the side it favours) or refutes it (for the other), which prunes as an alpha-beta search
// with a null window does. A transposition table keeps for each position met the bounds proved on
// its value and the move that last decided it, which is tried first next time; positions recur
// often, since cards on the table can be laid in many orders. The key holds both hands, the table,
// the last card, the deck count, the phase and its limit; the deck order is not in it, so entries
// with cards in the deck are valid only for the deck order they were searched with (a generation
// number marks them), while entries with an empty deck stay valid for good.
//
// With passing a position can come back; the search scores a position met again on its own line
// as a draw.
//
// The budget counts positions searched. When it runs out the search stops and says so, and the
// caller falls back on play-outs with the rule of thumb: with an empty deck the seat plays each
// move out once and takes the best, and in a sampled deal that move's value is its play-out. A
// position too big to solve in time is played less well, but never late.
#include "EndgameSolver.h"

#include "PlayoutPolicy.h"

#include <algorithm>

namespace {

std::uint64_t Hash(const TEndgameSolver::TKey& key)
{
    std::uint64_t h = key.first * 0x9E3779B97F4A7C15ULL;
    h ^= (key.second + (h >> 29)) * 0xBF58476D1CE4E5B9ULL;
    h ^= (key.table + (h >> 31)) * 0x94D049BB133111EBULL;
    h ^= key.unbeaten * 0xD6E8FEB86659FD93ULL; // nothing with the classic rules
    return h ^ (h >> 32);
}

} // namespace

// The phase is numbered with its attacker, in the order the game asks (seat 0's attack: lead,
// add, seat 1's answer, seat 0's throw-ins; then seat 1's); the allowance counts while seat 0
// attacks and while seat 1 throws in. With passing the allowance always counts, and the unbeaten
// cards are kept whole.
TEndgameSolver::TKey TEndgameSolver::Key(const TPlayState& state)
{
    const bool passing = state.Rules().Passing();
    static constexpr std::uint8_t kFirstAttacks[] = { 0, 1, 2, 3, 8 };
    static constexpr std::uint8_t kSecondAttacks[] = { 4, 6, 5, 7, 8 };
    const bool first = state.Attacker() == TSeatNo(0);
    const int phase = int(state.Phase());
    const std::uint64_t number = first ? kFirstAttacks[phase] : kSecondAttacks[phase];
    const bool counted
        = state.Phase() != TPhase::Over && (passing || first || state.Phase() == TPhase::ThrowIn);
    const int limit = counted ? state.Allowance() : 0;
    const std::uint64_t last = state.Phase() == TPhase::Defend ? state.Target() : 0;
    return { state.Hand(TSeatNo(0)).mask() | last << 36 | std::uint64_t(state.DeckCount()) << 42
            | number << 48 | std::uint64_t(limit & 63) << 52
            | std::uint64_t(SuitOf(state.Trumps().lowest())) << 58,
        state.Hand(TSeatNo(1)).mask(), state.Table().mask(),
        passing ? state.Unbeaten().mask() | std::uint64_t(1) << 63 : 0 };
}

TEndgameSolver::TEndgameSolver(int tableBits)
    : m_table(std::size_t(1) << tableBits)
    , m_mask((std::uint64_t(1) << tableBits) - 1)
{ }

int TEndgameSolver::OrderMoves(const TLegalMoves& legal, TCardSet trumps, TCardNo* moves)
{
    // A plain card costs its rank, a trump nine more (TPlayoutPolicy::Cost): the plain cards in
    // ascending number, then the trumps, is the order of cost.
    int n = 0;
    for (TCardNo card : legal.lay & ~trumps)
        moves[n++] = card;
    for (TCardNo card : legal.lay& trumps)
        moves[n++] = card;
    for (TCardNo card : legal.transfer)
        moves[n++] = TMove::Transfer(card).Code();
    if (legal.pass)
        moves[n++] = 0;
    return n;
}

TEndgameSolver::TEntry& TEndgameSolver::Probe(const TKey& key, bool& found)
{
    TEntry& e = m_table[Hash(key) & m_mask];
    const bool current = e.generation == m_generation || ((key.first >> 42) & 63) == 0;
    found = e.generation != 0 && current && e.key == key;
    if (!found) {
        e.key = key;
        e.low = -1;
        e.high = 1;
        e.best = 0xFF;
        e.generation = m_generation;
    }
    return e;
}

bool TEndgameSolver::AtLeast(const TPlayState& state, int target)
{
    if (state.IsOver())
        return state.Result().ValueFor(kValuedSeat) >= target;
    if (++m_nodes > m_budget) {
        m_out = true;
        return false;
    }
    const TKey key = Key(state);
    // With passing, cards taken can pass back and forth until a position comes back: coming back
    // is a draw (neither side made progress), which also keeps the search finite. The classic
    // rules never repeat a position: every bout discards cards or shrinks the attacker's hand.
    const bool passing = state.Rules().Passing();
    if (passing) {
        if (std::find(m_path.begin(), m_path.end(), key) != m_path.end())
            return 0 >= target;
        m_path.push_back(key);
    }
    struct TLeave
    {
        std::vector<TKey>* path;
        ~TLeave()
        {
            if (path)
                path->pop_back();
        }
    } leave { passing ? &m_path : nullptr };
    bool found;
    {
        const TEntry& e = Probe(key, found);
        if (e.low >= target)
            return true;
        if (e.high < target)
            return false;
    }
    TCardNo moves[40];
    const int n = OrderMoves(state, moves);
    TEntry& e = Probe(key, found);
    if (found && e.best != 0xFF) {
        TCardNo* at = std::find(moves, moves + n, TCardNo(e.best));
        if (at != moves + n)
            std::rotate(moves, at, at + 1);
    }
    // Seat 0 wants the value up, seat 1 down: a move proves "at least" for seat 0, refutes it
    // for seat 1.
    const bool valued = state.ToMove() == kValuedSeat;
    for (int i = 0; i < n; ++i) {
        TPlayState next = state;
        next.Step(moves[i]);
        const bool yes = AtLeast(next, target);
        if (m_out)
            return false;
        if (yes == valued) {
            TEntry& after = Probe(key, found);
            if (valued)
                after.low = std::int8_t(std::max<int>(after.low, target));
            else
                after.high = std::int8_t(std::min<int>(after.high, target - 1));
            after.best = moves[i];
            return yes;
        }
    }
    TEntry& after = Probe(key, found);
    if (valued)
        after.high = std::int8_t(std::min<int>(after.high, target - 1));
    else
        after.low = std::int8_t(std::max<int>(after.low, target));
    return !valued;
}

std::optional<int> TEndgameSolver::Solve(const TPlayState& state, long budget)
{
    m_nodes = 0;
    m_budget = budget;
    m_out = false;
    m_path.clear();
    const bool draw = AtLeast(state, 0);
    if (m_out)
        return std::nullopt;
    const bool win = draw && AtLeast(state, 1);
    if (m_out)
        return std::nullopt;
    return win ? 1 : draw ? 0 : -1;
}

std::optional<TEndgameSolver::TBest> TEndgameSolver::BestMoves(const TPlayState& state, long budget)
{
    const std::optional<int> value = Solve(state, budget);
    if (!value)
        return std::nullopt;
    TBest best { *value, {} };
    TCardNo moves[40];
    const int n = OrderMoves(state, moves);
    const bool valued = state.ToMove() == kValuedSeat;
    for (int i = 0; i < n; ++i) {
        TPlayState next = state;
        next.Step(moves[i]);
        // A move keeps the value when the child is at least as good for the side to move.
        const bool keeps = valued ? AtLeast(next, *value) : !AtLeast(next, *value + 1);
        if (m_out)
            return std::nullopt;
        if (keeps)
            best.moves.push_back(moves[i]);
    }
    return best;
}
