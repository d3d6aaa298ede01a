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

void TComputerThinking::Rehearse(const TGame& game, const TMt64Random& deal, ISeat& seat)
{
    if (m_busy)
        throw std::logic_error("the computer is already thinking");
    m_busy = true;
    m_error = nullptr;
    // The copies are made here, on the window's thread, before the game can change again.
    m_deal = std::make_unique<TMt64Random>(deal);
    m_recorder = std::make_unique<TRecordingSeat>(seat);
    m_rehearsal = std::make_unique<TGame>(game, *m_deal, *m_recorder);
    m_thread = std::thread([this] {
        try {
            m_rehearsal->Answer();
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

void TComputerThinking::Perform(TGame& game)
{
    if (m_error) {
        Clear();
        std::rethrow_exception(m_error);
    }
    TReplayingSeat replay(m_recorder->Decisions());
    Clear(); // the game itself plays the move now
    game.SetComputer(replay);
    game.Answer();
    game.SetClassicComputer();
    if (!replay.Done())
        throw std::logic_error("the game did not ask for every decision of its rehearsal");
}

void TComputerThinking::Clear()
{
    m_busy = false;
    m_rehearsal.reset();
    m_recorder.reset();
    m_deal.reset();
}
