#pragma once

#include "CuePlayer.h"

#include <QtPlugin>

#include <memory>

// What the cue plug-in offers the program: a player of its own making. The players live in a
// plug-in so that the program itself does not link the sound libraries, whose loading would
// otherwise come before the window's first paint although no cue sounds until the player acts.
// The plug-in stays loaded for the rest of the run, so a player may outlive the call that made it.
class ICuePlayerPlugin
{
public:
    virtual ~ICuePlayerPlugin() = default;
    virtual std::unique_ptr<ICuePlayer> CreatePlayer() = 0;
};

// A change to the interface above must change this id, so that an older plug-in is refused.
#define TALVEI_CUE_PLAYER_PLUGIN_IID "ru.talvei.Talvei.CuePlayerPlugin/1"
Q_DECLARE_INTERFACE(ICuePlayerPlugin, TALVEI_CUE_PLAYER_PLUGIN_IID)
