#pragma once

#include "BoutRecord.h"
#include "GameObserver.h"
#include "GameState.h"
#include "SeatView.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// What a card in play does: it attacks (a lead, a card added, a card that passed the attack on)
// or answers an attacking card. A table known only from the state (a position set up directly)
// has no such word: its cards attack when laid by the side of the first card and answer
// otherwise, as the classic rules lay them.
enum class TTableRole : std::uint8_t { BySide, Attack, Answer };

// One card in play and who laid it. The cards in play are a row in the order laid; an answer
// beats the last attacking card before it that is still unbeaten, as the defender answers them
// one at a time, the last laid first.
struct TTableCard
{
    TCardNo card = 0;
    bool byComputer = false;
    TTableRole role = TTableRole::BySide;
};

// Every text the game shows or says, in the language of the run (its own Russian unless a
// catalogue for another is installed, see translations/): the message panel and the action button
// at each stage, the banners on the table, the caption with the score, the tooltips, and
// everything said to a screen reader (the table as a sighted player sees it, the computer's
// moves, whose turn it is and how a game ended). Nothing else in the program makes these texts,
// and the game itself makes none: it reports what happened, and the window looks its words up
// here.
namespace GameTexts {

// The message panel and the action button's caption at a stage (with passing, the panel names
// it where the player defends).
QString panelText(TStage stage, bool passing = false);
QString buttonCaption(TStage stage);
// The banner on the table: the title before the first game, and a game's result.
QString titleBanner();
QString resultBanner(TGameResult result);
// The game's name with its version: the window's caption before the first game ends, and the
// About box's title line.
QString gameTitle();
// The window's caption after a game: the game's title and the score of the run (wins first).
QString caption(int wins, int losses);

// The table picture's name and its description: the cards in play as pairs (which beat which,
// which are unbeaten), the computer's cards, the deck and the trumps.
QString tableName();
QString tableDescription(const TGameState& state, const std::vector<TTableCard>& table);
// The table while it shows a banner (the title, or a game's result) instead of a game; `revealed`
// are the computer's cards laid face up beside the banner.
QString bannerDescription(const QString& banner, TCardSet revealed);

// The deal: the trumps and the card under the deck.
QString newGame(TCardNo trumpCard);
// The computer's moves.
QString computerLeads(TCardNo card);
QString computerAdds(TCardNo card);
QString computerBeats(TCardNo card);
QString computerPassesOn(TCardNo card);
QString computerGivesUp();
QString computerTookTable(int cards);
QString playerTookTable(int cards, TCardSet addedByComputer);
QString beaten();
// The player's turns.
QString yourAttack();
QString yourDefence();
// The end of a game: result, the computer's cards on a win, score.
QString gameOver(const TGameEnd& end);

// The player's own pass, told because the same card might have beaten.
QString playerPassedOn(TCardNo card);
// The player's own card: lifted by a first click, and refused by the rule of the stage.
QString lifted(TCardNo card);
QString refused();

// How the hint's card is played: as the decision asks, or passing the attack on, which wants
// Shift where the same card could also beat.
enum class THintPlay : std::uint8_t { Play, Transfer, TransferWithShift };

// The hint: the card the search suggests for the decision, or 0 when pressing the action button
// is best (its caption at the stage is named).
QString hint(TDecision decision, TStage stage, TCardNo card, THintPlay play = THintPlay::Play);

// The discarded-cards window.
QString discards(TCardSet cards);

// The last-bout window: its title, and the bout told line by line, each card in the order laid
// with who laid it (an answer with the card it beat), then how the bout ended. Before the first
// bout of a game has ended, one line says so.
QString lastBoutTitle();
QStringList lastBout(const TBoutRecord& record);

// Tooltips, shown where the pointer rests: the deck and the trump (also once the deck is gone),
// the computer's hand, one card in play with the card it beat or was beaten by (`place` indexes
// `table`), and the meaning of the message panel at each stage.
QString deckTip(const TGameState& state);
QString computerHandTip(int cards);
QString tableCardTip(const std::vector<TTableCard>& table, size_t place);
QString panelTip(TStage stage, bool passing = false);

// "1 карта", "3 карты", "5 карт" (nominative) and "1 карту" (accusative); in English "1 card",
// "3 cards" for both.
QString cardCount(int n);
QString cardCountAccusative(int n);

} // namespace GameTexts
