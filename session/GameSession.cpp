#include "GameSession.h"

#include "ThoughtSeat.h"

#include <exception>

TGameSession::TGameSession(
    std::uint64_t seed, IGameObserver& observer, const TOpponentBudgets& budgets)
    : m_seed(seed)
    , m_streams(seed)
    , m_game(m_deal, observer)
    , m_budgets(budgets)
    , m_opponents(m_streams.Opponent, budgets)
{ }

TGameSession::~TGameSession() = default;

void TGameSession::Reseed(std::uint64_t seed)
{
    m_seed = seed;
    m_streams.Seed(seed);
}

void TGameSession::NewGame()
{
    m_game.NewGame();
    AnswerIfOwed();
}

void TGameSession::NewGameWithDeck(const std::array<TCardNo, 36>& order)
{
    m_deal.UseDeckOnce(order);
    NewGame();
}

bool TGameSession::PlayCard(TCardNo card)
{
    const bool played = m_game.PlayCard(card);
    AnswerIfOwed();
    return played;
}

bool TGameSession::TransferCard(TCardNo card)
{
    const bool passed = m_game.TransferCard(card);
    AnswerIfOwed();
    return passed;
}

void TGameSession::PressActionButton()
{
    m_game.PressActionButton();
    AnswerIfOwed();
}

void TGameSession::ChooseOpponent(TOpponent opponent)
{
    m_opponent = opponent;
    SeatComputer();
}

void TGameSession::SetComputerSeat(ISeat* seat)
{
    m_seat = seat;
    SeatComputer();
}

// The seat that plays the computer's side now: one set from outside, else the chosen opponent;
// null for the classic computer, the game's own.
ISeat* TGameSession::ComputerSeat()
{
    return m_seat ? m_seat : m_opponents.Seat(m_opponent);
}

// While the computer thinks the game keeps its seat; the new one is seated once the move in hand
// is made (PerformThought seats it).
void TGameSession::SeatComputer()
{
    if (Thinking())
        return;
    ISeat* seat = ComputerSeat();
    // The classic computer answers within the command; a seat that searches is given the time
    // where the owner asked for it.
    m_game.DeferAnswers = seat != nullptr && m_found;
    if (seat)
        m_game.SetComputer(*seat);
    else
        m_game.SetClassicComputer();
}

TGameSession::THint TGameSession::Hint()
{
    const TSeatView view = m_game.PlayerView();
    if (view.Decision() == TDecision::None)
        return { view, TMove::Pass() };
    if (!m_hintSeat)
        m_hintSeat = std::make_unique<TSearchSeat>(m_budgets.strong, m_streams.Hint);
    return { view, m_hintSeat->DecideMove(view) };
}

void TGameSession::ThinkOffThread(std::function<void()> found)
{
    m_found = std::move(found);
    SeatComputer();
}

// A command stopped where the computer's answer is owed only when a seat that searches plays and
// the owner asked for answers off its thread: the seat is then set thinking on a copy.
void TGameSession::AnswerIfOwed()
{
    if (!m_game.AnswerPending())
        return;
    ISeat* seat = ComputerSeat();
    if (!seat) {
        m_game.Answer();
        return;
    }
    m_thinking.Start(m_game.Position(), *seat, m_found);
}

std::optional<std::string> TGameSession::PerformThought()
{
    std::vector<TCardNo> moves;
    std::optional<std::string> fault;
    try {
        moves = m_thinking.TakeMoves();
    } catch (const std::exception& error) {
        fault = std::string("the computer's seat failed: ") + error.what();
    } catch (...) {
        fault = "the computer's seat failed";
    }
    TThoughtSeat thought(std::move(moves));
    m_game.SetComputer(thought);
    m_game.Answer();
    if (!fault && thought.Refused())
        fault = "the computer's seat chose a move the rules refuse";
    else if (!fault && !thought.Done())
        fault = "the game did not ask for every move its computer thought out";
    else if (!fault && thought.StoodIn())
        fault = "the game asked for a move its computer never thought out";
    SeatComputer();
    return fault;
}

bool TGameSession::Wait(std::function<void()> command)
{
    if (!Thinking())
        return false;
    m_waiting.push_back(std::move(command));
    return true;
}

void TGameSession::RunWaiting()
{
    while (!m_waiting.empty() && !Thinking()) {
        const std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
}
