#pragma once

#include <QString>

class TMainFrm;

// Whether the main window shows what its game holds: the card buttons shown are exactly the
// player's hand, laid in one row with at most one card lifted; the action button's stage, caption
// and visibility and the message panel's text are those of the game's stage; the caption carries
// the score once a game has ended; and the game's own state is consistent. Returns the first
// disagreement in words, or an empty string.
QString WindowDisagreement(TMainFrm& window, bool aGameHasEnded);
