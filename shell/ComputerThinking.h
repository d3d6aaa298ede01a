#pragma once

#include "Game.h"
#include "PlayState.h"

#include <QObject>

#include <exception>
#include <thread>
#include <vector>

// Lets a computer that thinks for a while decide off the window's thread, so that the window
// keeps painting and answering meanwhile. The game defers the computer's answers (DeferAnswers):
// a command stops where the computer is to decide, after what the player's move shows. The
// computer's moves are first found on a copy of the position, on a thread of its own: the seat
// decides from the computer's view of the copy, each move is played on the copy, until the
// player is to move or the game is over, and the moves are kept. Back on the window's thread,
// Perform gives the game its answer with those moves replayed in order: the game reports, paints
// and sounds exactly as if the seat had decided as it went, since the rules are deterministic
// given the moves (an answer never deals). Nothing waits in a nested event loop: the window
// learns of the end from Finished.
class TComputerThinking : public QObject
{
    Q_OBJECT

public:
    explicit TComputerThinking(QObject* parent = nullptr);
    // Waits for a thinking under way: its seat may be about to be destroyed.
    ~TComputerThinking() override;

    // Between Rehearse and the end of Perform.
    bool Busy() const { return m_busy; }

    // Starts finding the moves the game owes on a copy of its position, with `seat` deciding.
    // Until Finished nothing else may use `seat` or its random stream, and the game must not
    // change.
    void Rehearse(const TGame& game, ISeat& seat);
    // After Finished: gives `game` its answer with the moves found, and leaves the classic rules
    // in its computer's chair; the caller seats whom it likes. A move the rules refuse is thrown
    // here, as it would have been thrown by the command itself.
    void Perform(TGame& game);

signals:
    // The thinking is over; emitted on the window's thread.
    void Finished();

private:
    // The thread's work: the seat's moves on the copy.
    void Think(ISeat& seat);

    std::thread m_thread;
    // The copy and the moves found; the thread touches nothing else.
    TPlayState m_position;
    std::vector<TCardNo> m_moves;
    std::exception_ptr m_error;
    bool m_busy = false;
};
