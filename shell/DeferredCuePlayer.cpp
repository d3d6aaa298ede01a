#include "DeferredCuePlayer.h"

#include "CuePlayerPlugin.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

QString TDeferredCuePlayer::PluginBesideProgram(const QString& programFolder)
{
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(TALVEI_CUE_PLUGIN)));
}

TDeferredCuePlayer::TDeferredCuePlayer(QString pluginFile)
    : m_pluginFile(std::move(pluginFile))
{ }

TDeferredCuePlayer::~TDeferredCuePlayer() = default;

void TDeferredCuePlayer::Load()
{
    if (m_tried)
        return;
    m_tried = true;
    // An absolute name is loaded as it is: Qt's plug-in folders are not searched.
    m_loader = std::make_unique<QPluginLoader>(QFileInfo(m_pluginFile).absoluteFilePath());
    // Never unloaded, not even by Qt's clean-up at exit: the sound libraries it brought in may
    // still have threads of their own running then.
    m_loader->setLoadHints(QLibrary::PreventUnloadHint);
    auto* plugin = qobject_cast<ICuePlayerPlugin*>(m_loader->instance());
    if (plugin)
        m_player = plugin->CreatePlayer();
    if (m_player)
        return;
    const QString why = m_loader->isLoaded() ? QStringLiteral("it is not the game's cue plug-in")
                                             : m_loader->errorString();
    qWarning().noquote() << QStringLiteral("talvei: no sound: cannot load %1 (%2)")
                                .arg(QDir::toNativeSeparators(m_pluginFile), why);
}

void TDeferredCuePlayer::Play(const QString& file, TCueMode mode)
{
    Load();
    if (m_player)
        m_player->Play(file, mode);
}
