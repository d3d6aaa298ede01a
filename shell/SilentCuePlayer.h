#pragma once

#include "CuePlayer.h"

// Plays nothing: for a program built without sound.
class TSilentCuePlayer : public ICuePlayer
{
public:
    void Play(const QString&, TCueMode) override { }
};
