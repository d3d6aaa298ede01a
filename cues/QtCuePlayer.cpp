#include "QtCuePlayer.h"

#include "WavInfo.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QList>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>

namespace {

// Holds every visible top-level window still while a synchronous cue plays, as a program that is
// not reading its messages would: the windows go on showing what they showed when the cue began,
// and a request to close one (the title bar's close box) is carried out once the cue has ended.
// Letting go repaints them.
class WindowHold : public QObject
{
public:
    WindowHold()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->updatesEnabled()) {
                window->setUpdatesEnabled(false);
                m_held.append(window);
            }
        }
        qApp->installEventFilter(this);
    }
    ~WindowHold() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QWidget>& window : std::as_const(m_held)) {
            if (window)
                window->setUpdatesEnabled(true);
        }
        for (const QPointer<QWindow>& window : std::as_const(m_closeRequests)) {
            if (window)
                window->close();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWindowType())
            return false;
        m_closeRequests.append(static_cast<QWindow*>(watched));
        event->ignore();
        return true;
    }

private:
    QList<QPointer<QWidget>> m_held;
    QList<QPointer<QWindow>> m_closeRequests;
};

} // namespace

TQtCuePlayer::Platform TQtCuePlayer::desktop()
{
    return Platform {
        [] { QApplication::beep(); },
        [] { return !QMediaDevices::defaultAudioOutput().isNull(); },
    };
}

void TQtCuePlayer::standardError(const QString& line)
{
    qWarning().noquote() << line;
}

TQtCuePlayer::TQtCuePlayer(Platform platform, QObject* parent)
    : QObject(parent)
    , m_platform(std::move(platform))
{ }

TQtCuePlayer::~TQtCuePlayer()
{
    stopCurrent();
}

void TQtCuePlayer::Play(const QString& file, TCueMode mode)
{
    stopCurrent();
    // A bare name is taken from the current directory as it is at this moment.
    const QString path = QDir::current().absoluteFilePath(file);
    const WavInfo wav = WavInfo::fromFile(path);
    if (!wav.isPlayable() || wav.dataBytes() > kLargestDataBytes) {
        if (!QFileInfo::exists(path))
            reportMissing(path);
        else if (!wav.isPlayable())
            reportUnplayable(path, wav.problem());
        else
            reportUnplayable(path,
                QStringLiteral("%1 MB of sound, over the %2 MB a cue may take")
                    .arg(wav.dataBytes() >> 20)
                    .arg(kLargestDataBytes >> 20));
        m_platform.beep();
        return;
    }
    // Without an output there is nothing to hear and nothing to wait for.
    if (!m_platform.hasAudioOutput())
        return;
    startEffect(path);
    if (mode == TCueMode::Sync)
        waitForEnd(wav.durationMs());
}

// A game started from the wrong folder finds none of its cues: one line says where it looked, so
// the beeps that stand in for them are not a mystery.
void TQtCuePlayer::reportMissing(const QString& path)
{
    if (m_missingReported)
        return;
    m_missingReported = true;
    m_platform.report(
        QStringLiteral("talvei: no sound file %1 (the sounds are read from the folder "
                       "the game is started in)")
            .arg(QDir::toNativeSeparators(path)));
}

// A damaged file gets the beep in its place, as a missing one does, and one line that says what is
// wrong with it, so that whoever replaced it knows why it is not heard.
void TQtCuePlayer::reportUnplayable(const QString& path, const QString& problem)
{
    if (m_unplayableReported.contains(path))
        return;
    m_unplayableReported.insert(path);
    m_platform.report(QStringLiteral("talvei: cannot play the sound file %1: %2")
                          .arg(QDir::toNativeSeparators(path), problem));
}

void TQtCuePlayer::stopCurrent()
{
    if (m_wait)
        m_wait->quit();
    // Destroying the effect stops it and releases its samples, so that the next cue of the same
    // name decodes the file again instead of taking the cached sound.
    delete m_effect;
    m_effect = nullptr;
}

void TQtCuePlayer::startEffect(const QString& path)
{
    QSoundEffect* effect = new QSoundEffect(this);
    m_effect = effect;
    // Qt's own decoder may still refuse a file whose header looked right.
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect, path] {
        if (effect->status() == QSoundEffect::Error) {
            reportUnplayable(path, QStringLiteral("Qt Multimedia cannot play it"));
            m_platform.beep();
            if (m_wait)
                m_wait->quit();
        }
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

// Qt reports the end when the last samples have gone to the sound server, which can be before
// they are heard (the server's own buffer) or long after (a server that is slow to answer). So
// the game is held for the file's length at least, and at most a margin longer.
void TQtCuePlayer::waitForEnd(qint64 durationMs)
{
    QSoundEffect* effect = m_effect;
    if (effect->status() == QSoundEffect::Error)
        return;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    const auto quitIfEnded = [effect, &loop, &clock, durationMs] {
        if (!effect->isPlaying() && clock.elapsed() >= durationMs)
            loop.quit();
    };
    connect(effect, &QSoundEffect::playingChanged, &loop, quitIfEnded);
    QTimer::singleShot(std::chrono::milliseconds(durationMs), &loop, quitIfEnded);
    const std::chrono::milliseconds limit(std::min(durationMs + kWaitMarginMs, kLongestWaitMs));
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);

    const WindowHold hold;
    m_wait = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_wait = nullptr;
}
