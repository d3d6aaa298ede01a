#pragma once

#include "Mt64Random.h"
#include "SearchSeat.h"

#include <memory>
#include <optional>
#include <string_view>

// Who plays the computer's side: the classic rules (the default of every run), or a searching
// computer with the strong or the master's budget.
enum class TOpponent { Classic, Strong, Master };

// The opponent's word in the scripted driver's protocol: "classic", "strong", "master".
std::string_view OpponentWord(TOpponent opponent);
std::optional<TOpponent> OpponentFromWord(std::string_view word);

// What the stronger opponents may spend: the game's own budgets, or smaller ones where many games
// must be played fast (the fuzz target).
struct TOpponentBudgets
{
    TSearchBudget strong = TSearchBudget::Strong();
    TSearchBudget master = TSearchBudget::Master();
};

// The seats of the stronger opponents, both drawing from one stream (only one plays at a time).
// Each is made when first asked for: a searching seat holds a large table.
class TOpponents
{
public:
    explicit TOpponents(TMt64Random& random, const TOpponentBudgets& budgets = {});
    ~TOpponents();

    // The seat that plays the opponent; null for the classic computer, which is the game's own.
    ISeat* Seat(TOpponent opponent);

private:
    TMt64Random& m_random;
    TOpponentBudgets m_budgets;
    std::unique_ptr<TSearchSeat> m_strong;
    std::unique_ptr<TSearchSeat> m_master;
};
