#pragma once

#include "CuePlayerPlugin.h"

#include <QObject>

// The plug-in's root object: it makes the players on Qt Multimedia for the program.
class TQtCuePlugin : public QObject, public ICuePlayerPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALVEI_CUE_PLAYER_PLUGIN_IID)
    Q_INTERFACES(ICuePlayerPlugin)
public:
    std::unique_ptr<ICuePlayer> CreatePlayer() override;
};
