#pragma once

#include "CuePlayer.h"

#include <QStringList>

// Remembers every cue instead of playing it: "Click.wav" or "Comp.wav (sync)".
class TRecordingCuePlayer : public ICuePlayer
{
public:
    void Play(const QString& file, TCueMode mode) override
    {
        cues << (mode == TCueMode::Sync ? file + QStringLiteral(" (sync)") : file);
    }
    QStringList cues;
};
