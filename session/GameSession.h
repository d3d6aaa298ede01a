#pragma once

#include "ComputerThinking.h"
#include "DealSource.h"
#include "Game.h"
#include "GameRecord.h"
#include "Opponents.h"
#include "RandomStreams.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// One game against the computer as a front-end plays it: the game and its rules, the run's random
// streams, the opponent chosen for the computer's chair, the hint, and the loop that asks the
// computer for its moves. The window, the scripted driver, the tournament and the benchmarks all
// play through a session; each only turns its input into the session's commands and the game's
// reports into its output.
//
// The computer answers within the command that calls for it, unless the owner has asked for
// answers off its thread (ThinkOffThread): then a computer that searches thinks on a thread of
// its own, the command returns where its answer is owed, and the owner's commands wait (Wait)
// until the answer is played (PerformThought).
class TGameSession
{
public:
    // A run seeded with `seed`, reporting to `observer` (not owned; it outlives the session). The
    // stronger opponents and the hint search with `budgets`.
    TGameSession(std::uint64_t seed, IGameObserver& observer, const TOpponentBudgets& budgets = {});
    ~TGameSession();

    // Every stream anew from one seed: the next deal is the seed's, and so are the opponent's and
    // the hint's choices from then on.
    void Reseed(std::uint64_t seed);
    TRandomStreams& Streams() { return m_streams; }

    TGame& Game() { return m_game; }
    const TGame& Game() const { return m_game; }

    // --- The player's commands, as TGame takes them; each lets the computer answer after it.
    void NewGame();
    // A new game with the deck laid out in this order (order[i] at position i + 1, the first card
    // under the deck); a permutation of 1..36.
    void NewGameWithDeck(const std::array<TCardNo, 36>& order);
    bool PlayCard(TCardNo card);
    bool TransferCard(TCardNo card);
    void PressActionButton();

    // --- Options.
    void SetRules(TRules rules) { m_game.SetRules(rules); }
    void SetSound(bool on) { m_game.SoundOn = on; }
    void SetAnimation(bool on) { m_game.AnimationOn = on; }

    // --- The computer's chair.
    // The opponent from the computer's next decision on; while the computer thinks, from its
    // decision after the move in hand. The score is unaffected.
    void ChooseOpponent(TOpponent opponent);
    TOpponent Opponent() const { return m_opponent; }
    // Any seat in the computer's chair (tournaments, tests), or null for the chosen opponent; not
    // owned, it must outlive its use.
    void SetComputerSeat(ISeat* seat);

    // What the hint advises the player now: the strong computer's move in the player's place,
    // and the view it decided from. A pass (the action button) when there is nothing to decide.
    struct THint
    {
        TSeatView view;
        TMove move;
    };
    THint Hint();

    // --- The game record (GameSessionRecord.cpp).
    // The game so far, from its deal, with the rules, the opponent now in the chair and the run's
    // seed; the program and the date are the caller's to fill. None before the first deal.
    std::optional<TGameRecord> Record() const;
    // Deals the record's deck by its rules, seats its opponent and replays its first `moves`
    // moves (all when not given): the player's through the game's commands, the computer's as
    // recorded. Where the computer is then to move, the opponent answers, as after any command.
    // The moves are tried on a scratch game first: when the rules refuse one, or there are not
    // that many, nothing changes and the fault is returned.
    std::optional<std::string> Load(
        const TGameRecord& record, std::optional<std::size_t> moves = std::nullopt);

    // --- Thinking off the owner's thread.
    // From now on a computer that searches decides on a thread of its own. `found` is called on
    // that thread when its moves are found; the owner then calls PerformThought on its own.
    void ThinkOffThread(std::function<void()> found);
    bool Thinking() const { return m_thinking.Busy(); }
    // Plays the moves the computer thought out, as the command that called for them would have,
    // and seats the chosen opponent again. A seat that failed (threw, or chose a move the rules
    // refuse) has the classic computer answer in its place, so that the game goes on; what went
    // wrong is returned, for the owner to tell.
    std::optional<std::string> PerformThought();
    // While the computer thinks, `command` waits its turn: true when it was put off so. The
    // commands waiting run, in the order given, by RunWaiting.
    bool Wait(std::function<void()> command);
    // Runs the waiting commands against the game as the computer's move has left it, as if each
    // had been given just after seeing that move; one that sets the computer thinking again keeps
    // the rest waiting.
    void RunWaiting();

private:
    ISeat* ComputerSeat();
    void SeatComputer();
    void AnswerIfOwed();

    std::uint64_t m_seed;
    TRandomStreams m_streams;
    TDealSource m_deal { m_streams.Deal };
    TGame m_game;
    TOpponentBudgets m_budgets;
    TOpponents m_opponents;
    TOpponent m_opponent = TOpponent::Classic;
    ISeat* m_seat = nullptr; // a seat set from outside, over the opponent
    std::unique_ptr<TSearchSeat> m_hintSeat; // made at the first hint
    std::function<void()> m_found; // set: the computer thinks off the owner's thread
    std::deque<std::function<void()>> m_waiting;
    // Destroyed first of all: it waits for a thinking that may be using a seat above.
    TComputerThinking m_thinking;
};
