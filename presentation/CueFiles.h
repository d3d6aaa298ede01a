#pragma once

#include "GameObserver.h"

#include <QString>

// The file in the run folder that sounds each cue of the game.
QString CueFile(TCue cue);
