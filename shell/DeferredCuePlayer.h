#pragma once

#include "CuePlayer.h"

#include <QString>

#include <memory>

class QPluginLoader;

// The program's cues, played by the cue plug-in once it is loaded. Loading it (Qt Multimedia and
// the sound server's libraries behind it) takes long enough to be felt at start-up, so the
// program asks for it once its window is on the screen; a cue wanted before that loads it on the
// spot, so that every cue is heard, in order. A plug-in that is missing or refused leaves the game
// silent, said once on standard error.
class TDeferredCuePlayer : public ICuePlayer
{
public:
    // Where the program finds its plug-in: a place fixed when the game is built, relative to the
    // program's own folder, so that neither the environment nor the current folder can choose the
    // code the game runs. It holds in the build tree and once installed alike.
    static QString PluginBesideProgram(const QString& programFolder);

    explicit TDeferredCuePlayer(QString pluginFile);
    ~TDeferredCuePlayer() override;

    // Loads the plug-in and makes its player, at the first call only.
    void Load();
    // Whether the cues are played (after Load), rather than dropped for want of the plug-in.
    bool HasSound() const { return m_player != nullptr; }

    void Play(const QString& file, TCueMode mode) override;

private:
    QString m_pluginFile;
    bool m_tried = false;
    // The player is destroyed first; the plug-in holding its code stays loaded all the same.
    std::unique_ptr<QPluginLoader> m_loader;
    std::unique_ptr<ICuePlayer> m_player;
};
