#include "ComputerThinking.h"

#include "Game.h"

#include <stdexcept>
#include <utility>

TComputerThinking::~TComputerThinking()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TComputerThinking::Start(const TPlayState& position, ISeat& seat, std::function<void()> found)
{
    if (m_busy)
        throw std::logic_error("the computer is already thinking");
    if (m_thread.joinable())
        m_thread.join();
    m_busy = true;
    m_error = nullptr;
    m_position = position;
    m_moves.clear();
    m_thread = std::thread([this, &seat, found = std::move(found)] {
        try {
            Think(seat);
        } catch (...) {
            m_error = std::current_exception();
        }
        found();
    });
}

// A move the rules refuse is kept and the thinking stops: the game refuses it when it is played.
void TComputerThinking::Think(ISeat& seat)
{
    const TSeatNo side = m_position.ToMove();
    while (!m_position.IsOver() && m_position.ToMove() == side) {
        const TMove move = seat.DecideMove(TGame::ComputerView(m_position));
        m_moves.push_back(move.Code());
        if (!m_position.Moves().contains(move))
            return;
        m_position.Play(move);
    }
}

std::vector<TCardNo> TComputerThinking::TakeMoves()
{
    // Joined here, the thread's work is seen whole by the owner's thread.
    if (m_thread.joinable())
        m_thread.join();
    m_busy = false;
    if (m_error) {
        std::exception_ptr error = std::exchange(m_error, nullptr);
        std::rethrow_exception(error);
    }
    return std::exchange(m_moves, {});
}
