#pragma once

#include "GameObserver.h"
#include "PlayStateMoves.h"

// The options the reports follow: whether cues are heard, and whether refills go card by card.
struct TReportOptions
{
    bool sound = true;
    bool animation = true;
};

// The position's events as the game's reports, in the order the observer has always heard them:
// the player's cards and the computer's beats and leads shown with a click, the computer's
// attack shown as a stage before its first card, the computer's throw-ins gathered into the
// taking, a cue between the taking and the refills, the refills card by card while animation is
// on, the stage the computer takes in shown before the button comes back after the first answer
// to the player's attack. Each event comes once the position shows its effect, and everything a
// report says is read off the position: the translation keeps nothing but the throw-ins of the
// bout in hand, which the game holds for it across the moves. What the move leads to (the end of
// the game, the player's next attack) it leaves to the game, which shows it once the move is done.
class TGameReports
{
public:
    // Reports to `observer` (none when null) on the moves played on `position`.
    TGameReports(IGameObserver* observer, TReportOptions options, const TPlayState& position,
        TCardSet& thrownIn)
        : m_observer(observer)
        , m_options(options)
        , m_position(position)
        , m_thrownIn(thrownIn)
    { }

    // A new bout with the player attacking, or the end of the game: for the game to show once the
    // move is done.
    bool PlayerAttacksNext() const { return m_playerAttacksNext; }
    bool Ended() const { return m_ended; }

    bool CardByCard() const { return m_observer && m_options.animation; }

    void Laid(TSeatNo side, TCardNo card, TLaid how)
    {
        if (side == kComputerSeat && how == TLaid::ThrowIn) {
            m_thrownIn.add(card);
            return;
        }
        if (side == kComputerSeat && how == TLaid::Lead)
            Tell(&IGameObserver::StageChanged, TStage::PlayerDefends, true);
        Tell(&IGameObserver::CardLaid, side, card, Lay(how));
        Click();
        if (how == TLaid::Transfer) {
            // The side that passed attacks, with the button as at the start of an attack (the
            // player's comes back with the computer's first answer).
            const bool playerAttacks = side == kPlayerSeat;
            Tell(&IGameObserver::StageChanged,
                playerAttacks ? TStage::PlayerAttacks : TStage::PlayerDefends, !playerAttacks);
        } else if (side == kComputerSeat && how == TLaid::Beat && FirstAnswer()) {
            Tell(&IGameObserver::ActionButtonShown);
        }
    }
    void GaveUp(TSeatNo side)
    {
        if (side == kPlayerSeat)
            return;
        // Nothing of the player's attack was answered before: the button comes back now too.
        const bool firstAnswer
            = m_position.Attacker() == kPlayerSeat && m_position.Unbeaten() == m_position.Table();
        Tell(&IGameObserver::StageChanged, TStage::ComputerTakes, true);
        if (firstAnswer)
            Tell(&IGameObserver::ActionButtonShown);
    }
    void Taken(TSeatNo side, TCardSet cards)
    {
        Tell(&IGameObserver::TableTaken, side, cards, m_thrownIn);
        m_thrownIn = {};
        Cue(side == kPlayerSeat ? TCue::PlayerTakes : TCue::ComputerTakes, TCueMode::Sync);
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
        Tell(&IGameObserver::HandRefilled, side, drawn, m_options.animation);
    }
    void Started(TSeatNo side) { m_playerAttacksNext = side == kPlayerSeat; }
    void Ended(TPlayResult) { m_ended = true; }

private:
    static TLay Lay(TLaid how)
    {
        switch (how) {
        case TLaid::Lead:
            return TLay::Lead;
        case TLaid::Add:
        case TLaid::ThrowIn:
            return TLay::Add;
        case TLaid::Beat:
            return TLay::Beat;
        case TLaid::Transfer:
            break;
        }
        return TLay::Transfer;
    }
    // The card just beaten is the first of the player's attack to be answered: the beaten card
    // and its answer are the only cards of the table not waiting for one.
    bool FirstAnswer() const
    {
        return m_position.Attacker() == kPlayerSeat
            && m_position.Table().count() - m_position.Unbeaten().count() == 2;
    }
    template <class TReport, class... TArgs> void Tell(TReport report, TArgs... args)
    {
        if (m_observer)
            (m_observer->*report)(args...);
    }
    void Click() { Cue(TCue::Click, TCueMode::Async); }
    void Cue(TCue cue, TCueMode mode)
    {
        if (m_options.sound)
            Tell(&IGameObserver::Cue, cue, mode);
    }

    IGameObserver* m_observer;
    TReportOptions m_options;
    const TPlayState& m_position;
    TCardSet& m_thrownIn;
    bool m_playerAttacksNext = false;
    bool m_ended = false;
};
