#pragma once

#include "Game.h"

// The simplest player there is: the lowest card the rules take, else the action button. Plays
// one whole game from the deal to its end and gives the number of commands it took.
inline int PlayLowestCardGame(TGame& game)
{
    game.NewGame();
    int commands = 1;
    while (game.Stage() != TStage::stIdle) {
        bool played = false;
        for (TCardNo card : game.State().PlayerHand)
            if (game.PlayCard(card)) {
                played = true;
                break;
            }
        if (!played)
            game.OkBtnClick();
        ++commands;
    }
    return commands;
}
