#pragma once

#include "Cards.h"
#include "GameObserver.h"
#include "GameState.h"
#include "RandomSource.h"

#include <cassert>
#include <cstdint>
#include <string_view>

// One game of Тальвеи against the computer, and the score of the run. Three commands drive it:
// NewGame (the deal and the first move), PlayCard (what a second click on a lifted card does) and
// OkBtnClick (the action button, pressed by the player or by the game itself). Everything the
// screen and the speakers must do is reported to the observer, inside the command that causes it.
//
// The rules are spread over a few files: the deal (Deal.cpp), stages and the end of bouts
// (Bout.cpp), the player's moves (PlayerMoves.cpp) and the computer (ComputerPolicy.cpp).
class TGame
{
public:
    TGame(IRandomSource& random, IGameObserver& observer);

    // The options, on at the start of every run. Read where a cue or a refill happens.
    std::uint8_t SoundOn = 1;
    std::uint8_t AnimationOn = 1;

    // --- The three commands.
    // A new game, also in the middle of one (which then counts neither way).
    void NewGame();
    // The player plays card n; false (and nothing changes) when the card is not his or the rule
    // of the stage refuses it.
    bool PlayCard(int n);
    // The action button: "Старт", "Бито", "Беру" or "Всё, нету..." by the stage.
    void OkBtnClick();

    // The cards of the player's hand that PlayCard would take at this moment; empty in stIdle.
    // PlayCard asks exactly this, so the two never disagree.
    TCardSet LegalCards() const;

    const TGameState& State() const { return m_state; }
    TStage Stage() const { return m_stage; }
    // Whether the action button can be pressed: hidden while the player's attack has no card yet.
    bool OkBtnVisible() const { return m_okVisible; }

    // Every card in exactly one place, counts equal to set sizes, nine trumps of the suit under
    // the deck, and a stage that agrees with the hands.
    bool isConsistent() const;

    // Sets up a position directly, for tests and tools. The stage is taken as given.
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

    void ComputerDraws();
    void PlayerDraws();
    void GameOver();
    void PutComputerCard(TCardNo card);
    void FinishDefence();
    void PutPlayerCard(TCardNo card);
    void ShowOkButton();
    void ClickSound();
    void Cue(std::string_view file, TCueMode mode);
    void RefillFromDeck(TCardSet& hand, std::uint8_t& count, bool repaintEach);
    void TakeTable(TCardSet& hand, std::uint8_t& count);
    void LayOnTable(TCardSet& hand, std::uint8_t& count, TCardNo card);
    void ClearTable();
    TCardSet TableRanks() const;
    TCardSet CardsToAdd() const;

    IRandomSource& m_random;
    IGameObserver& m_observer;
    TGameState m_state;
    TStage m_stage = TStage::stIdle;
    bool m_okVisible = true;
    // TableCards[1..TableCount] as a set, kept beside the array as the counts are kept beside the
    // hands: the rank rule, the discarding and the taking read the table at once from it.
    TCardSet m_tableSet;
};

// The small steps that the files of the rules share, here so that every caller inlines them.

inline void TGame::ClickSound()
{
    if (SoundOn)
        m_observer.PlayCue("Click.wav", TCueMode::Async);
}

inline void TGame::Cue(std::string_view file, TCueMode mode)
{
    if (SoundOn)
        m_observer.PlayCue(file, mode);
}

// A card leaves a hand for the table; the count beside the hand follows in the same step.
inline void TGame::LayOnTable(TCardSet& hand, std::uint8_t& count, TCardNo card)
{
    hand.remove(card);
    --count;
    m_state.TableCards[++m_state.TableCount] = card;
    m_tableSet.add(card);
}

inline void TGame::ClearTable()
{
    m_state.TableCount = 0;
    m_tableSet = {};
}

// Every card of a rank that lies on the table, laid by either side.
inline TCardSet TGame::TableRanks() const
{
    return SameRanks(m_tableSet);
}
