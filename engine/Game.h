#pragma once

#include "Cards.h"
#include "Chairs.h"
#include "ClassicComputer.h"
#include "GameObserver.h"
#include "GameState.h"
#include "MoveLog.h"
#include "PlayState.h"
#include "RandomSource.h"
#include "Seat.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <stdexcept>

// One game against the computer, and the score of the run: the command layer over the rules in
// PlayState.h. Three commands drive it: NewGame (the deal and the first move), PlayCard (what a
// second click on a lifted card does) and PressActionButton (the action button, pressed by the
// player or by the game itself). Each of the player's moves is checked against the position's
// Legal() and played through it, as is each of the computer's; what happens is reported to the
// observer, inside the command that causes it, in the order the window, the narrator and the
// driver have always heard it. The computer is a seat: the game asks it for each of its moves,
// hands it only what its side may know, and refuses any move the rules do not allow, as it
// refuses the player's.
//
// The game keeps only what the position cannot tell: the seat in the computer's chair, whether
// the computer's answer is owed, and the computer's throw-ins of the bout in hand (told with the
// taking); the run's score and the player's count of attacks left it writes into the record for
// the window. The stage and the action button are read off the position.
//
// The game's part is in a few files: the commands and the computer's turns (GameCommands.cpp),
// the events of the position turned into reports (GameReports.h, which knows nothing of the
// game), the set-up and the invariant (Game.cpp) and the views a seat decides from
// (GameViews.cpp). How the classic computer chooses is in ClassicComputer.cpp.
class TGame
{
public:
    // The computer plays by the classic rules until SetComputer says otherwise.
    TGame(IRandomSource& random, IGameObserver& observer);
    // A copy of `game` that nobody watches, dealing from `random` and with `computer` in the
    // computer's chair: a command run on it does to it what it would do to `game`, given the same
    // draws and the same decisions.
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
    // With passing, the player passes the attack on with card n, also where the card could beat
    // (PlayCard beats with such a card); false (and nothing changes) when it cannot pass.
    bool TransferCard(int n);

    // The rules of the next deal on (the game in progress keeps its own), and of this one.
    void SetRules(TRules rules) { m_nextRules = rules; }
    TRules NextRules() const { return m_nextRules; }
    TRules Rules() const { return m_play.Rules(); }

    // For a window whose computer thinks off its thread: while on, each command stops where the
    // computer is first to decide, after all that the player's own move shows (the card laid, the
    // bout beaten off or taken and the hands refilled, the deal), and AnswerPending says so.
    // Answer then plays the computer's moves, and what follows them, as the command would have.
    // A move of the player's that leaves the computer nothing to decide (a card thrown in while
    // it takes) owes no answer. In between, no other command is taken and no card is legal. Off
    // at the start; a copy made to rehearse on never defers.
    bool DeferAnswers = false;
    bool AnswerPending() const { return m_answerOwed; }
    void Answer();

    // The cards of the player's hand that PlayCard would take at this moment; empty in Idle.
    // PlayCard asks exactly this, so the two never disagree. With passing they include the cards
    // that pass the attack on; TransferCards are those, which TransferCard takes.
    TCardSet LegalCards() const;
    TCardSet TransferCards() const;
    // What the player may know and has to decide now: the view a seat in the player's chair gets.
    // Its Legal() and Transfers() together are LegalCards(), and passing is pressing the button.
    TSeatView PlayerView() const;
    // What the computer's seat is shown where it is to move in the position: all a computer that
    // thinks on a copy of the position needs.
    static TSeatView ComputerView(const TPlayState& position);
    // The computer's turns, the one loop that asks a seat for its moves: for as long as the
    // computer is to move, its seat decides from its view, and `play` plays each move once the
    // rules have allowed it (a move they refuse is thrown, never played). The game plays its own
    // turns so; a thinking computer plays its turns so on a copy of the position.
    template <class TPlay>
    static void ComputerTurns(const TPlayState& position, ISeat& seat, TPlay&& play)
    {
        while (!position.IsOver() && position.ToMove() == kComputerSeat) {
            const TMove move = seat.DecideMove(ComputerView(position));
            if (!position.Moves().contains(move))
                throw std::logic_error("the computer's seat chose a move the rules refuse");
            play(move);
        }
    }

    const TGameState& State() const { return m_play.Cards(); }
    // The deck of the last deal and every move since, the game record's source.
    const TMoveLog& Log() const { return m_log; }
    // The position the rules play on: a copy of it is all a thinking computer needs.
    const TPlayState& Position() const { return m_play; }
    // The cards on the table that the computer laid; the player laid the others.
    TCardSet TableByComputer() const { return m_play.TableBy(kComputerSeat); }
    // The stage, as the position has it: no game, the player's attack (while the computer
    // answers it too), the computer's attack, or the computer taking.
    TStage Stage() const;
    // Whether the action button can be pressed: hidden in the player's attack until the computer
    // has answered a card of it.
    bool ActionButtonVisible() const;

    // Every card in exactly one place, counts equal to set sizes, nine trumps of the suit under
    // the deck, and a stage that agrees with the hands.
    bool isConsistent() const;

    // Sets up a position directly, for tests and tools, played by the next deal's rules. The
    // stage is taken as given; the cards on the table count as laid by the two sides in turn, the
    // attacker first, and no card of either hand is known to the other side.
    void SetPosition(const TGameState& state, TStage stage);

    // --- Steps of a command, public so that each can be exercised on its own.
    bool DealCards();
    // Shows the stage, and sets the position's phase to the stage's: the attacker as the stage
    // says, the phase as the table's cards (none, all beaten, one unbeaten) say.
    void SetStage(TStage stage);
    // The bout ends as beaten off, the attacker drawing first; false when the game is then over.
    bool EndBout(bool ComputerAttacked);
    // The computer attacks (from the table as it lies, when it was not its turn), and moves for as
    // long as it is to move.
    void ComputerAttack();

private:
    // Asserts the invariant when a command returns, in builds that keep assertions (debug and
    // sanitizer builds); a release build checks nothing.
    struct TCommandEnd
    {
        const TGame& game;
        ~TCommandEnd() { assert(game.isConsistent()); }
    };

    // Whether the player is to move and may: a game runs and no answer is owed.
    bool PlayerAsked() const;
    // The player's attack shown: the stage, and his count of attacks left.
    void ShowPlayerAttack();
    void ArrangePhase(TStage stage);
    // A move of either side through the position, its events reported; then the end of the game,
    // or the stage of the player's next attack, as the move made them.
    void PlayMove(TMove move);
    // After the player's move: the computer answers now, or owes its answer.
    void AfterPlayerMove();
    // The computer's moves through its seat, for as long as it is to move.
    void ComputerTurns();
    TSeatView ViewFor(TSeatNo side) const;
    static TSeatView ViewOf(const TPlayState& play, TSeatNo side);
    template <class TReport, class... TArgs> void Report(TReport report, TArgs... args)
    {
        if (m_observer)
            (m_observer->*report)(args...);
    }
    // While the player attacks, his count of attacks left is the position's allowance; it keeps
    // its last value while the computer attacks.
    void FollowAttacksLeft();
    void GameOver(TPlayResult result);

    IRandomSource& m_random;
    // Null in a copy made to rehearse on, which nobody watches.
    IGameObserver* m_observer;
    TClassicComputer m_classic;
    ISeat* m_computer = &m_classic;
    TPlayState m_play;
    TRules m_nextRules;
    bool m_answerOwed = false;
    // The computer's throw-ins while the player takes: reported with the taking, never shown on
    // the table. Each is a move of its own, so they are gathered here across the moves.
    TCardSet m_thrownIn;
    TMoveLog m_log;
};

// The small steps that the files of the game share.

// The player's cards the position would take now: none while the computer is to move or owes
// its answer, or with no game running.
inline bool TGame::PlayerAsked() const
{
    return !m_answerOwed && !m_play.IsOver() && m_play.ToMove() == kPlayerSeat;
}

inline TCardSet TGame::LegalCards() const
{
    if (!PlayerAsked())
        return {};
    if (m_play.Rules().Passing())
        return m_play.Legal() | m_play.Transfers();
    return m_play.Legal();
}

inline TStage TGame::Stage() const
{
    if (m_play.IsOver())
        return TStage::Idle;
    if (m_play.Attacker() == kComputerSeat)
        return TStage::PlayerDefends;
    return m_play.Phase() == TPhase::ThrowIn ? TStage::ComputerTakes : TStage::PlayerAttacks;
}

// Until the computer answers a card of the player's attack, every card of it lies unbeaten.
inline bool TGame::ActionButtonVisible() const
{
    return Stage() != TStage::PlayerAttacks || m_play.Unbeaten() != m_play.Table();
}
