#pragma once

#include "PlayState.h"
#include "Seat.h"

#include <exception>
#include <functional>
#include <thread>
#include <vector>

// A computer that thinks for a while decides on a thread of its own, so that its owner (the
// window) keeps painting and answering meanwhile. Its moves are found on a copy of the position:
// the seat decides from its side's view of the copy, each move is played on the copy, until the
// other side is to move or the game is over, and the moves are kept by their codes. The owner
// then has the game play them (a replaying seat), and the game reports, paints and sounds exactly
// as if the seat had decided as it went: the rules are deterministic given the moves, and an
// answer never deals.
class TComputerThinking
{
public:
    TComputerThinking() = default;
    // Waits for a thinking under way: its seat may be about to be destroyed.
    ~TComputerThinking();
    TComputerThinking(const TComputerThinking&) = delete;
    TComputerThinking& operator=(const TComputerThinking&) = delete;

    // Between Start and TakeMoves.
    bool Busy() const { return m_busy; }

    // Starts finding the computer's moves in `position` (a copy is made now), with `seat`
    // deciding. `found` is called on the thinking thread once they are found; until the
    // owner has taken them, nothing else may use `seat` or its random stream.
    void Start(const TPlayState& position, ISeat& seat, std::function<void()> found);
    // After `found`: the moves, in order. A seat that threw, or chose a move the rules refuse,
    // has that rethrown here, on the owner's thread.
    std::vector<TCardNo> TakeMoves();

private:
    void Think(ISeat& seat);

    std::thread m_thread;
    // The copy and the moves found; the thread touches nothing else.
    TPlayState m_position;
    std::vector<TCardNo> m_moves;
    std::exception_ptr m_error;
    bool m_busy = false;
};
