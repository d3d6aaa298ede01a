#pragma once

#include "GameState.h"
#include "Rules.h"
#include "SeatNo.h"

#include <cstdint>

enum class TCueMode { Async, Sync };

// How a card joins the table: the first card of an attack, another card of a rank already on
// the table, the answer to the card waiting for one, or (with passing) a card of the table's rank
// by the defender, which passes the attack to the other side.
enum class TLay : std::uint8_t { Lead, Add, Beat, Transfer };

// The sounds of the game, by what they mean. Whether sound is on has already been applied.
enum class TCue : std::uint8_t {
    Click, // a card laid or drawn
    PlayerTakes, // the player takes the table
    ComputerTakes, // the computer takes the table
    Drawn, // a game ends in a draw
    Lost, // the player has lost
    Won, // the player has won
};

enum class TGameResult : std::uint8_t { Drawn, Lost, Won };

// How a game ended, seen from the player: the result, the computer's cards (shown face up on a
// win) and the score of the run, already counted.
struct TGameEnd
{
    TGameResult result = TGameResult::Drawn;
    TCardSet computerCards;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
};

// What happens in a game, reported in the order it happens, inside the command that causes it.
// The game says what happened, never how to show it: the window chooses its repaints, texts and
// sounds from these reports, the scripted driver its event lines, the narrator its sentences, the
// record its count (TObserverList tells several listeners in turn). When a report arrives the
// game's state already shows its effect.
class IGameObserver
{
public:
    virtual ~IGameObserver() = default;

    // A new deal: both hands and the deck are in place; trumpCard lies face up under the deck.
    // The game is played by `rules` until its end.
    virtual void Dealt(TCardNo trumpCard, TRules rules) = 0;
    // A seat laid a card on the table.
    virtual void CardLaid(TSeatNo seat, TCardNo card, TLay how) = 0;
    // A seat took every card on the table into its hand; `thrownIn` are the cards the computer
    // added to them as the player gave up (already among `cards`, never shown on the table).
    virtual void TableTaken(TSeatNo seat, TCardSet cards, TCardSet thrownIn) = 0;
    // Every card on the table was beaten: they go to the discards.
    virtual void BoutBeaten(TCardSet cards) = 0;
    // One card of a refill, when refills go card by card.
    virtual void CardDrawn(TSeatNo seat, TCardNo card) = 0;
    // A seat's refill is over: `drawn` are all the cards it drew (perhaps none), and `oneByOne`
    // says whether each was reported by CardDrawn.
    virtual void HandRefilled(TSeatNo seat, TCardSet drawn, bool oneByOne) = 0;
    // The stage changed; the action button can be pressed when buttonShown.
    virtual void StageChanged(TStage stage, bool buttonShown) = 0;
    // The action button can be pressed again (the player's first card of an attack).
    virtual void ActionButtonShown() = 0;
    // A game is over. The stage then changes to Idle, and the score is reported.
    virtual void GameEnded(const TGameEnd& end) = 0;
    // The score of the run after a game: the player's wins and losses.
    virtual void ScoreChanged(std::int32_t wins, std::int32_t losses) = 0;
    // A sound to play now. A Sync cue returns only when it has ended.
    virtual void Cue(TCue cue, TCueMode mode) = 0;
};

// Hears nothing: the game then plays on its own, as in the benchmark. A listener that wants only
// some of the reports overrides those.
class TNullObserver : public IGameObserver
{
public:
    void Dealt(TCardNo, TRules) override { }
    void CardLaid(TSeatNo, TCardNo, TLay) override { }
    void TableTaken(TSeatNo, TCardSet, TCardSet) override { }
    void BoutBeaten(TCardSet) override { }
    void CardDrawn(TSeatNo, TCardNo) override { }
    void HandRefilled(TSeatNo, TCardSet, bool) override { }
    void StageChanged(TStage, bool) override { }
    void ActionButtonShown() override { }
    void GameEnded(const TGameEnd&) override { }
    void ScoreChanged(std::int32_t, std::int32_t) override { }
    void Cue(TCue, TCueMode) override { }
};
