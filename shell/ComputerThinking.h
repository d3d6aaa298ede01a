#pragma once

#include "Game.h"
#include "Mt64Random.h"
#include "RecordingSeat.h"

#include <QObject>

#include <exception>
#include <memory>
#include <thread>

// Lets a computer that thinks for a while decide off the window's thread, so that the window
// keeps painting and answering meanwhile. The game defers the computer's answers (DeferAnswers):
// a command stops where the computer is to decide, after what the player's move shows. The
// answer is first rehearsed on an unwatched copy of the game, on a thread of its own, with the
// computer's seat deciding as it would and its decisions kept. Back on the window's thread,
// Perform gives the game its answer with those decisions replayed in order: the game reports,
// paints and sounds exactly as if the seat had decided as it went, since the rules are
// deterministic given the deal's draws (the rehearsal deals from a copy of the stream) and the
// computer's decisions. Nothing waits in a nested event loop: the window learns of the end from
// Finished.
class TComputerThinking : public QObject
{
    Q_OBJECT

public:
    explicit TComputerThinking(QObject* parent = nullptr);
    // Waits for a rehearsal under way: its seat may be about to be destroyed.
    ~TComputerThinking() override;

    // Between Rehearse and the end of Perform.
    bool Busy() const { return m_busy; }

    // Starts rehearsing the answer `game` owes on a copy of it, with `seat` in the computer's
    // chair and a copy of `deal` dealing. Until Finished nothing else may use `seat` or its random
    // stream, and the game must not change.
    void Rehearse(const TGame& game, const TMt64Random& deal, ISeat& seat);
    // After Finished: gives `game` its answer with the rehearsed decisions, and leaves the classic
    // rules in its computer's chair; the caller seats whom it likes. A fault of the seat in the
    // rehearsal is thrown here, as it would have been thrown by the command itself.
    void Perform(TGame& game);

signals:
    // The rehearsal is over; emitted on the window's thread.
    void Finished();

private:
    // Drops the rehearsal, done with or not.
    void Clear();

    std::thread m_thread;
    // The rehearsal's own deal stream, seat and game; the thread touches nothing else.
    std::unique_ptr<TMt64Random> m_deal;
    std::unique_ptr<TRecordingSeat> m_recorder;
    std::unique_ptr<TGame> m_rehearsal;
    std::exception_ptr m_error;
    bool m_busy = false;
};
