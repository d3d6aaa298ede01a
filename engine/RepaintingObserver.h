#pragma once

#include "Chairs.h"
#include "GameObserver.h"

// The repaints the game's reports ask for, in the order a player has always seen them: a card
// laid leaves the hand's row (the player's) and joins the table picture; the computer's drawn
// cards appear one by one when refills go card by card, the player's with the hand at the end of
// the refill. The window repaints; the scripted driver writes the requests down as its event
// lines. Either may add to a report by overriding it and calling this one.
class TRepaintingObserver : public IGameObserver
{
public:
    // The table picture is painted anew from the state and shown before the call returns.
    virtual void RedrawTable() = 0;
    // The card buttons of the player's hand are placed, shown, and all others hidden.
    virtual void LayoutPlayerHand() = 0;

    void CardLaid(TSeatNo side, TCardNo, TLay) override
    {
        if (side == kPlayerSeat)
            LayoutPlayerHand();
        RedrawTable();
    }
    void CardDrawn(TSeatNo side, TCardNo) override
    {
        if (side == kComputerSeat)
            RedrawTable();
    }
    void HandRefilled(TSeatNo side, TCardSet drawn, bool oneByOne) override
    {
        if (side == kPlayerSeat) {
            RedrawTable();
            LayoutPlayerHand();
        } else if (!oneByOne || drawn.empty()) {
            RedrawTable();
        }
    }
};
