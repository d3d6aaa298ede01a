#pragma once

#include "CuePlayer.h"

#include <QObject>
#include <QSet>

#include <functional>

class QEventLoop;
class QSoundEffect;

// The program's cues on Qt Multimedia, made by the cue plug-in (QtCuePlugin.h) so that only the
// plug-in links Qt Multimedia. Each cue reads its file afresh: the header is checked here
// (WavInfo), and a new QSoundEffect decodes the samples, so a WAV replaced while the game runs is
// heard at its next cue. The previous cue's effect is destroyed first, which both cuts that cue off
// and drops its decoded samples from Qt's sample cache.
//
// A synchronous cue runs a local event loop that takes no user input, with repaints of every
// top-level window and requests to close one held back until the cue has ended. It never hangs:
// with no audio output it does not wait at all, and otherwise it waits for the file's own length
// (read from its header) and at most a margin longer, since the audio service may report the end
// early, late, or (with no sound server behind the device) never.
class TQtCuePlayer : public QObject, public ICuePlayer
{
    Q_OBJECT
public:
    // What the player asks of the desktop; tests replace it to observe the beep or to pretend
    // there is an audio output.
    struct Platform
    {
        std::function<void()> beep;
        std::function<bool()> hasAudioOutput;
        // One line for the player to read on standard error; tests catch it instead.
        std::function<void(const QString& line)> report = standardError;
    };
    static void standardError(const QString& line);
    static Platform desktop();

    explicit TQtCuePlayer(Platform platform = desktop(), QObject* parent = nullptr);
    ~TQtCuePlayer() override;

    void Play(const QString& file, TCueMode mode) override;

    // How long past its file's length a synchronous cue may hold the game, and the longest it may
    // hold it whatever the header says.
    static constexpr qint64 kWaitMarginMs = 300;
    static constexpr qint64 kLongestWaitMs = 60'000;
    // Qt decodes a whole file into memory before playing it; larger sound data gets the beep.
    static constexpr qint64 kLargestDataBytes = qint64(64) << 20;

private:
    void stopCurrent();
    void startEffect(const QString& path);
    void waitForEnd(qint64 durationMs);
    void reportMissing(const QString& path);
    void reportUnplayable(const QString& path, const QString& problem);

    Platform m_platform;
    bool m_missingReported = false; // a missing cue file is reported once a run
    QSet<QString> m_unplayableReported; // a damaged one once a run for each file
    QSoundEffect* m_effect = nullptr; // child: the last cue, perhaps still playing
    QEventLoop* m_wait = nullptr; // the loop of a synchronous cue in progress
};
