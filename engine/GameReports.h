#pragma once

#include "Game.h"
#include "PlayStateMoves.h"

// The position's events as the game's reports, in the order the observer has always heard them:
// the player's cards and the computer's beats and leads shown with a click, the computer's
// throw-ins gathered into the taking, a cue between the taking and the refills, the refills card
// by card while animation is on, the stage the computer takes in shown before the button comes
// back after the first card of an attack, and Idle between the end of a game and its score. It
// also keeps what only the window reads: the stage, the button, the player's attack count and
// the score.
class TGame::TReports
{
public:
    explicit TReports(TGame& game)
        : m_game(game)
    { }

    // A new bout with the player attacking, for the caller to show once the move is done.
    bool PlayerAttacksNext() const { return m_playerAttacksNext; }

    bool CardByCard() const { return m_game.m_observer && m_game.AnimationOn; }

    void Laid(TSeatNo side, TCardNo card, TLaid how)
    {
        if (side == kComputerSeat && how == TLaid::ThrowIn) {
            m_game.m_thrownIn.add(card);
            return;
        }
        if (how == TLaid::Transfer) {
            Transferred(side, card);
            return;
        }
        // The player's count of attacks left moves with each card of his attack.
        std::uint8_t& left = m_game.m_play.m_cards.AttacksLeft;
        if (side == kPlayerSeat && how != TLaid::Beat && left > 0)
            --left;
        Tell(&IGameObserver::CardLaid, side, card, how == TLaid::ThrowIn ? TLay::Add : TLay(how));
        Click();
        if (side == kComputerSeat && how == TLaid::Beat)
            FirstAnswered();
    }
    void GaveUp(TSeatNo side)
    {
        if (side == kPlayerSeat)
            return;
        m_game.ShowStage(TStage::ComputerTakes);
        FirstAnswered();
    }
    void Taken(TSeatNo side, TCardSet cards)
    {
        Tell(&IGameObserver::TableTaken, side, cards, m_game.m_thrownIn);
        m_game.m_thrownIn = {};
        m_game.Cue(side == kPlayerSeat ? TCue::PlayerTakes : TCue::ComputerTakes, TCueMode::Sync);
    }
    void Beaten(TCardSet cards)
    {
        if (!cards.empty())
            Tell(&IGameObserver::BoutBeaten, cards);
    }
    void Drawn(TSeatNo side, TCardNo card)
    {
        Tell(&IGameObserver::CardDrawn, side, card);
        Click();
    }
    void Refilled(TSeatNo side, TCardSet drawn)
    {
        Tell(&IGameObserver::HandRefilled, side, drawn, m_game.AnimationOn);
    }
    void Started(TSeatNo side) { m_playerAttacksNext = side == kPlayerSeat; }
    void Ended(TPlayResult result) { m_game.GameOver(result); }

private:
    // The attack passed on: the side that passed attacks, with the button as at the start of an
    // attack (the player's comes back with the computer's first answer), and the player's count
    // of cards he may still add is what the computer can answer beyond the table.
    void Transferred(TSeatNo side, TCardNo card)
    {
        Tell(&IGameObserver::CardLaid, side, card, TLay::Transfer);
        Click();
        if (side == kPlayerSeat) {
            m_game.ShowStage(TStage::PlayerAttacks);
            m_game.m_play.m_cards.AttacksLeft = std::uint8_t(m_game.m_play.Allowance());
        } else {
            m_game.m_firstAnswer = false;
            m_game.ShowStage(TStage::PlayerDefends);
        }
    }
    template <class TReport, class... TArgs> void Tell(TReport report, TArgs... args)
    {
        m_game.Report(report, args...);
    }
    void Click() { m_game.ClickSound(); }
    void FirstAnswered()
    {
        if (!m_game.m_firstAnswer)
            return;
        m_game.m_firstAnswer = false;
        m_game.ShowActionButton();
    }

    TGame& m_game;
    bool m_playerAttacksNext = false;
};
