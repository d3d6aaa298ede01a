#include "ComputerThinking.h"

#include "ReplayingSeat.h"

#include <stdexcept>

TComputerThinking::TComputerThinking(QObject* parent)
    : QObject(parent)
{ }

TComputerThinking::~TComputerThinking()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TComputerThinking::Rehearse(const TGame& game, ISeat& seat)
{
    if (m_busy)
        throw std::logic_error("the computer is already thinking");
    m_busy = true;
    m_error = nullptr;
    // The copy is made here, on the window's thread, before the game can change again.
    m_position = game.Position();
    m_moves.clear();
    m_thread = std::thread([this, &seat] {
        try {
            Think(seat);
        } catch (...) {
            m_error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Joined here, the thread's work is seen whole by the window's thread.
                if (m_thread.joinable())
                    m_thread.join();
                emit Finished();
            },
            Qt::QueuedConnection);
    });
}

// A move the rules refuse is kept and the thinking stops: the game refuses it when it is played.
void TComputerThinking::Think(ISeat& seat)
{
    while (!m_position.IsOver() && m_position.ToMove() == TSide::Computer) {
        const TMove move = seat.DecideMove(TGame::ComputerView(m_position));
        m_moves.push_back(move.Code());
        if (!m_position.Moves().contains(move))
            return;
        m_position.Play(move);
    }
}

void TComputerThinking::Perform(TGame& game)
{
    m_busy = false;
    if (m_error)
        std::rethrow_exception(m_error);
    TReplayingSeat replay(std::move(m_moves));
    m_moves.clear();
    game.SetComputer(replay);
    game.Answer();
    game.SetClassicComputer();
    if (!replay.Done())
        throw std::logic_error("the game did not ask for every move its computer thought out");
}
