/*
 * Maps each cue of the game to the bare name of its sound file; a value outside the enumeration
 * gives an empty string.
 */
#include "CueFiles.h"

QString CueFile(TCue cue)
{
    switch (cue) {
    case TCue::Click:
        return QStringLiteral("Click.wav");
    case TCue::PlayerTakes:
        return QStringLiteral("Comp.wav");
    case TCue::ComputerTakes:
        return QStringLiteral("You.wav");
    case TCue::Drawn:
        return QStringLiteral("Snd01.wav");
    case TCue::Lost:
        return QStringLiteral("Snd02.wav");
    case TCue::Won:
        return QStringLiteral("Snd03.wav");
    }
    return {};
}
