#pragma once

#include "MainWin.h"
#include "Position.h"
#include "RecordingCuePlayer.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The main window as the program builds it, with a seeded generator and a cue recorder, started
// in a folder of its own that holds a background tile (or none).
class TMainWindowFixture
{
public:
    // A 40 x 30 tile of known pixels, written as Desk.bmp when `withTile`.
    static QImage Tile();

    explicit TMainWindowFixture(bool withTile = true, std::uint64_t seed = 1);
    ~TMainWindowFixture();

    TMainFrm& window() { return *m_window; }
    // Puts the game in the position at the stage, as the window would show it after a move: the
    // stage's texts, the hand laid out, the table drawn.
    void Position(const TPosition& p, TStage stage);
    // Whether the card designs are built into this test program.
    static bool HaveDesigns();

    // Every stream of the window's run anew from `seed`: the next deal is the seed's.
    void Reseed(std::uint64_t seed) { m_window->Session().Reseed(seed); }
    TRecordingCuePlayer cues;
    // "title: text" of the message boxes shown while the window was built; each was closed.
    QStringList messages;

private:
    QObject m_context;
    QTemporaryDir m_folder;
    QString m_oldFolder;
    std::unique_ptr<TMainFrm> m_window;
};
