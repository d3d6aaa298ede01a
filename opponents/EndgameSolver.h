#pragma once

#include "PlayState.h"

#include <cstdint>
#include <optional>
#include <vector>

// The exact value of a position whose every card is known (EndgameSolver.cpp tells the method),
// within a budget of nodes, at a table of two. Values are seat 0's: 1 it wins, 0 a draw, -1 it
// loses.
class TEndgameSolver
{
public:
    static constexpr TSeatNo kValuedSeat = TSeatNo(0);

    // Everything that decides the rest of a game, packed for the table; the deck's order is not
    // in it, so two keys compare only within one deck order.
    struct TKey
    {
        // Seat 0's hand, the last card when it is to be beaten, the deck count, the phase with
        // its attacker, the attacker's allowance where it matters, and the trump suit; seat 1's
        // hand.
        std::uint64_t first;
        std::uint64_t second;
        std::uint64_t table;
        // With passing, the cards still unbeaten, which the last card no longer tells; 0 with the
        // classic rules.
        std::uint64_t unbeaten;
        bool operator==(const TKey&) const = default;
    };
    static TKey Key(const TPlayState& state);

    // A table of 2^tableBits entries, kept from one call to the next.
    explicit TEndgameSolver(int tableBits);

    // The value, or nothing when the budget of positions ran out first.
    std::optional<int> Solve(const TPlayState& state, long budget);
    // The moves (by their codes, TMove::Code) of the seat to move that keep the position's value
    // for it, in the order tried, with the value; nothing when the budget ran out.
    struct TBest
    {
        int value;
        std::vector<TCardNo> moves;
    };
    std::optional<TBest> BestMoves(const TPlayState& state, long budget);

    long Nodes() const { return m_nodes; }
    // Entries with cards still in the deck hold for one deck order only: call before a search
    // with another order.
    void NewDeckOrder() { ++m_generation; }

    // The order moves are tried in, by their codes: cheapest cards first, then the cards that
    // pass the attack on, a pass last.
    static int OrderMoves(const TPlayState& state, TCardNo* moves)
    {
        return OrderMoves(state.Moves(), state.Trumps(), moves);
    }
    static int OrderMoves(const TLegalMoves& legal, TCardSet trumps, TCardNo* moves);

private:
    struct TEntry
    {
        TKey key {};
        std::int8_t low = -1;
        std::int8_t high = 1;
        std::uint8_t best = 0xFF; // the move that decided last time; 0xFF: none
        std::uint32_t generation = 0;
    };

    // Whether the value is at least target; false with m_out set when the budget runs out.
    bool AtLeast(const TPlayState& state, int target);
    TEntry& Probe(const TKey& key, bool& found);

    std::vector<TEntry> m_table;
    // The positions on the line searched now (with passing only).
    std::vector<TKey> m_path;
    std::uint64_t m_mask;
    std::uint32_t m_generation = 1;
    long m_nodes = 0;
    long m_budget = 0;
    bool m_out = false;
};
