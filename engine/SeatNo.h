#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A seat at the table, by its number: 0 up to the rule set's Seats() - 1. The rules, the views,
// the searches and the solver know seats only by number; which seat a person holds is the
// front-end's business (Chairs.h for the game of one person against the computer).
enum class TSeatNo : std::uint8_t {};

// The most seats a rule set may have: the size of every per-seat array.
constexpr int kSeatsMax = 2;

// The seat whose turn comes after `seat` at a table of `seats`: with two, the other one.
constexpr TSeatNo NextSeat(TSeatNo seat, int seats)
{
    const int next = int(seat) + 1;
    return TSeatNo(next == seats ? 0 : next);
}

// One value for each seat, indexed by seat number; seats past the rule set's count stay as made.
template <class T> struct TPerSeat
{
    std::array<T, kSeatsMax> at {};

    T& operator[](TSeatNo seat) { return at[std::size_t(seat)]; }
    const T& operator[](TSeatNo seat) const { return at[std::size_t(seat)]; }
    bool operator==(const TPerSeat&) const = default;
};
