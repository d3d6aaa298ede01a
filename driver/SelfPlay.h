#pragma once

#include "ClassicComputer.h"
#include "Game.h"
#include "PlayState.h"
#include "RandomSource.h"

#include <iterator>

// The simplest player there is: the lowest card the rules take, else the action button. Plays
// one whole game from the deal to its end and gives the number of commands it took.
inline int PlayLowestCardGame(TGame& game)
{
    game.NewGame();
    int commands = 1;
    while (game.Stage() != TStage::Idle) {
        TCardSet legal = game.LegalCards();
        // It never passes the attack on: two sides that both pass can hand the same cards back
        // and forth for ever, and this player would.
        if (game.Rules().Passing()) [[unlikely]]
            legal = legal & game.Position().Legal();
        const TCardNo card = legal.lowest();
        if (card != 0)
            game.PlayCard(card);
        else
            game.PressActionButton();
        ++commands;
    }
    return commands;
}

// The same game on the position alone, without the game's commands: the player's lowest legal
// card, else a pass (what the action button does), and the classic computer's choice. It plays
// exactly the games PlayLowestCardGame plays with the classic rules, and shows what the rules
// themselves cost a game. Gives the number of moves.
inline int PlayLowestCardOnPosition(TPlayState& play, IRandomSource& random)
{
    std::array<std::uint8_t, 36> picks;
    random.ShufflePicks(picks);
    play.Deal(picks);
    int moves = 0;
    while (!play.IsOver()) {
        TMove move;
        if (play.ToMove() == kPlayerSeat) {
            const TCardNo card = play.Legal().lowest();
            move = card != 0 ? TMove::Lay(card) : TMove::Pass();
        } else {
            move = TClassicComputer::FromLegal(play.Decision(), play.Moves(), play.Trumps());
        }
        play.Play(move);
        ++moves;
    }
    return moves;
}

// A less regular player: each move is drawn uniformly from the legal ones, every card the rules
// take and the action button while it is shown. Its choices come from a source of its own, so
// the deals are still those of the game's generator. Plays one whole game, as above.
inline int PlayRandomMoveGame(TGame& game, IRandomSource& choices)
{
    game.NewGame();
    int commands = 1;
    while (game.Stage() != TStage::Idle) {
        const TCardSet legal = game.LegalCards();
        const int cards = legal.count();
        const int moves = cards + (game.ActionButtonVisible() ? 1 : 0);
        const int pick = int(choices.Below(std::uint32_t(moves)));
        if (pick < cards)
            game.PlayCard(*std::next(legal.begin(), pick));
        else
            game.PressActionButton();
        ++commands;
    }
    return commands;
}
