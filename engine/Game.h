#pragma once

#include "Cards.h"
#include "ClassicRules.h"
#include "GameObserver.h"
#include "GameState.h"
#include "RandomSource.h"
#include "Seat.h"

#include <array>
#include <cassert>
#include <cstdint>

// One game against the computer, and the score of the run. Three commands drive it:
// NewGame (the deal and the first move), PlayCard (what a second click on a lifted card does) and
// PressActionButton (the action button, pressed by the player or by the game itself). What happens
// is reported to the observer, inside the command that causes it. The computer is a seat: the game
// asks it for each of its moves, hands it only what its side may know, and refuses any move the
// rules do not allow, as it refuses the player's.
//
// The rules are spread over a few files: the deal (Deal.cpp), stages and the end of bouts
// (Bout.cpp), the player's moves (PlayerMoves.cpp), the computer's turns (ComputerTurns.cpp) and
// the views a seat decides from (SeatViews.cpp). How the classic computer chooses is in
// ClassicRules.cpp.
class TGame
{
public:
    // The computer plays by the classic rules until SetComputer says otherwise. A TNullObserver
    // (exactly that type) is not called at all, so a game nobody watches makes no reports.
    TGame(IRandomSource& random, IGameObserver& observer);
    // A copy of `game` that nobody watches, dealing from `random` and with `computer` in the
    // computer's chair: a command run on it does to it what it would do to `game`, given the same
    // draws and the same decisions. The window rehearses a thinking computer's moves on one.
    TGame(const TGame& game, IRandomSource& random, ISeat& computer);
    // A copy deals from the same source, reports to the same observer and has the same seat,
    // except that a copy of a game with the classic rules has its own.
    TGame(const TGame& game);
    TGame& operator=(const TGame&) = delete;

    // The options, on at the start of every run. Read where a cue or a refill happens.
    bool SoundOn = true;
    bool AnimationOn = true;

    // Who plays the computer's side from its next decision on; not owned, and must outlive its
    // use. The score is unaffected.
    void SetComputer(ISeat& computer) { m_computer = &computer; }
    // The classic rules take the computer's side again.
    void SetClassicComputer() { m_computer = &m_classic; }

    // --- The three commands.
    // A new game, also in the middle of one (which then counts neither way).
    void NewGame();
    // The player plays card n; false (and nothing changes) when the card is not his or the rule
    // of the stage refuses it.
    bool PlayCard(int n);
    // The action button: start, end the attack, take, or stop adding, by the stage. Nothing happens
    // while the computer's answer is owed.
    void PressActionButton();

    // For a window whose computer thinks off its thread: while on, each command stops where the
    // computer is first to decide, after all that the player's own move shows (the card laid, the
    // bout beaten off and the hands refilled, the deal), and AnswerPending says so. Answer then
    // does the rest of the command, the computer's decisions and what follows them, as the command
    // would have done it. In between, no other command is taken and no card is legal. Off at
    // the start; a copy made to rehearse on never defers.
    bool DeferAnswers = false;
    bool AnswerPending() const { return m_answer != TAnswer::None; }
    void Answer();

    // The cards of the player's hand that PlayCard would take at this moment; empty in Idle.
    // PlayCard asks exactly this, so the two never disagree.
    TCardSet LegalCards() const;
    // What the player may know and has to decide now: the view a seat in the player's chair gets.
    // Its Legal() is LegalCards(), and passing is pressing the button.
    TSeatView PlayerView() const;

    const TGameState& State() const { return m_state; }
    // The cards on the table that the computer laid; the player laid the others.
    TCardSet TableByComputer() const { return m_tableByComputer; }
    TStage Stage() const { return m_stage; }
    // Whether the action button can be pressed: hidden while the player's attack has no card yet.
    bool ActionButtonVisible() const { return m_actionButtonVisible; }

    // Every card in exactly one place, counts equal to set sizes, nine trumps of the suit under
    // the deck, and a stage that agrees with the hands.
    bool isConsistent() const;

    // Sets up a position directly, for tests and tools. The stage is taken as given; the cards
    // on the table count as laid by the two sides in turn, the attacker first, and no card of
    // either hand is known to the other side.
    void SetPosition(const TGameState& state, TStage stage);

    // --- The routines of the rules, public so that each can be exercised on its own.
    bool DealCards();
    void SetStage(TStage stage);
    bool EndBout(bool ComputerAttacked);
    void ComputerAttack();
    void ComputerDefend();
    void PlayerTakes();
    void ComputerTakes();

private:
    // Asserts the invariant when a command returns, in builds that keep assertions (debug and
    // sanitizer builds); a release build checks nothing.
    struct TCommandEnd
    {
        const TGame& game;
        ~TCommandEnd() { assert(game.isConsistent()); }
    };

    // What the computer owes, where a command may stop: a card to beat the player's card (after the
    // first card of an attack the button also shows), the next card of its attack (or its lead),
    // or its throw-ins before the player takes.
    enum class TAnswer : std::uint8_t { None, Defend, DefendFirst, Attack, Take };

    TAnswer LayPlayerCard(int n);
    void AnswerAttackCard(bool firstCard);
    // The answer now, or owed when answers are deferred.
    void Owe(TAnswer answer);
    void Carry(TAnswer answer);
    TCardNo AskComputer(TDecision decision, TCardSet legal, bool canPass, int allowance);
    [[gnu::noinline]] TCardNo AskSeat(
        TDecision decision, TCardSet legal, bool canPass, int allowance);
    [[noreturn, gnu::noinline, gnu::cold]] static void RefuseSeatMove();
    TSeatView ViewFor(TSide side) const;
    template <class TReport, class... TArgs> void Report(TReport report, TArgs... args)
    {
        if (m_observer)
            (m_observer->*report)(args...);
    }
    void ComputerDraws();
    void PlayerDraws();
    void GameOver();
    void PutComputerCard(TCardNo card, TLay how);
    void FinishDefence();
    void PutPlayerCard(TCardNo card, TLay how);
    void ShowActionButton();
    void ClickSound();
    void Cue(TCue cue, TCueMode mode);
    TCardSet RefillFromDeck(TSide side, TCardSet& hand, std::uint8_t& count);
    [[gnu::noinline]] TCardSet DrawOneByOne(TSide side, TCardSet& hand, std::uint8_t& count, int n);
    void TakeTable(TSide side, TCardSet& hand, std::uint8_t& count, TCardSet thrownIn);
    void LayOnTable(TSide side, TCardSet& hand, std::uint8_t& count, TCardNo card);
    void ClearTable();
    TCardSet TableRanks() const;

    IRandomSource& m_random;
    // Null when nobody listens.
    IGameObserver* m_observer;
    TClassicRules m_classic;
    ISeat* m_computer = &m_classic;
    TGameState m_state;
    TStage m_stage = TStage::Idle;
    bool m_actionButtonVisible = true;
    TAnswer m_answer = TAnswer::None;
    // TableCards[1..TableCount] as a set, kept beside the array as the counts are kept beside the
    // hands: the rank rule, the discarding and the taking read the table at once from it.
    TCardSet m_tableSet;
    // The cards on the table that the computer laid.
    TCardSet m_tableByComputer;

    // The cards of each hand the other side knows of: taken from the table, or the face-up trump
    // drawn, and not played since. Indexed by TSide.
    TCardSet m_known[2];
};

// The small steps that the files of the rules share, here so that every caller inlines them.

inline void TGame::ClickSound()
{
    if (SoundOn)
        Report(&IGameObserver::Cue, TCue::Click, TCueMode::Async);
}

inline void TGame::Cue(TCue cue, TCueMode mode)
{
    if (SoundOn)
        Report(&IGameObserver::Cue, cue, mode);
}

inline void TGame::Owe(TAnswer answer)
{
    if (DeferAnswers)
        m_answer = answer;
    else
        Carry(answer);
}

// A card leaves a hand for the table; the count beside the hand follows in the same step. A card
// played is no longer known to be in the hand.
inline void TGame::LayOnTable(TSide side, TCardSet& hand, std::uint8_t& count, TCardNo card)
{
    hand.remove(card);
    --count;
    m_state.TableCards[++m_state.TableCount] = card;
    m_tableSet.add(card);
    m_known[int(side)].remove(card);
    if (side == TSide::Computer)
        m_tableByComputer.add(card);
}

inline void TGame::ClearTable()
{
    m_state.TableCount = 0;
    m_tableSet = {};
    m_tableByComputer = {};
}

// Every card of a rank that lies on the table, laid by either side.
inline TCardSet TGame::TableRanks() const
{
    return SameRanks(m_tableSet);
}
