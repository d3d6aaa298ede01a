/*
 * Makes a parentless player on the real desktop, owned by the caller.
 */
#include "QtCuePlugin.h"

#include "QtCuePlayer.h"

std::unique_ptr<ICuePlayer> TQtCuePlugin::CreatePlayer()
{
    return std::make_unique<TQtCuePlayer>();
}
