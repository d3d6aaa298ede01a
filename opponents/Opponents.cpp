/*
 * Turns an opponent into its protocol word and back through one array, and hands out the searching
 * seats: the first request builds a seat on its budget and the shared random stream, later
 * requests get the same object.
 */
#include "Opponents.h"

namespace {
// The order follows TOpponent, whose value is the index both ways.
constexpr std::string_view kWords[] = { "classic", "strong", "master" };
}

std::string_view OpponentWord(TOpponent opponent)
{
    return kWords[int(opponent)];
}

std::optional<TOpponent> OpponentFromWord(std::string_view word)
{
    for (int i = 0; i < 3; ++i)
        if (word == kWords[i])
            return TOpponent(i);
    return std::nullopt;
}

TOpponents::TOpponents(TMt64Random& random, const TOpponentBudgets& budgets)
    : m_random(random)
    , m_budgets(budgets)
{ }

TOpponents::~TOpponents() = default;

ISeat* TOpponents::Seat(TOpponent opponent)
{
    switch (opponent) {
    case TOpponent::Strong:
        if (!m_strong)
            m_strong = std::make_unique<TSearchSeat>(m_budgets.strong, m_random);
        return m_strong.get();
    case TOpponent::Master:
        if (!m_master)
            m_master = std::make_unique<TSearchSeat>(m_budgets.master, m_random);
        return m_master.get();
    case TOpponent::Classic:
        break;
    }
    return nullptr;
}
