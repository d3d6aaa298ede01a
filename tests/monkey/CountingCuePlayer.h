#pragma once

#include "CuePlayer.h"

// Counts the cues instead of playing them, and keeps nothing else: a long run must not grow.
// A synchronous cue returns at once, as with no audio output.
class TCountingCuePlayer : public ICuePlayer
{
public:
    void Play(const QString&, TCueMode mode) override
    {
        ++cues;
        syncCues += mode == TCueMode::Sync;
    }
    long cues = 0;
    long syncCues = 0;
};
