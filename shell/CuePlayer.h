#pragma once

#include "GameObserver.h"

#include <QString>

// Where the program's sound cues go. A cue is a WAV file named without a directory, found in the
// current directory and read afresh each time. A new cue cuts off the one still playing; a file
// that cannot be played gives the desktop's beep instead. A Sync cue returns when it has ended
// (or at once when there is nothing to wait for) and takes no user input meanwhile.
class ICuePlayer
{
public:
    virtual ~ICuePlayer() = default;
    virtual void Play(const QString& file, TCueMode mode) = 0;
};
