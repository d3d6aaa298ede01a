#pragma once

// The player's record of games, kept between runs: it hears the game's deals and ends, is told
// of the opponent chosen and of the end of the run, and says when its file is damaged or cannot
// be written. The record lives in one file in the user's data folder (see DefaultFolder); a run
// may also keep it for itself alone (--no-statistics), and does when the folder cannot be
// written. It shows nothing itself: the main window opens the statistics window on it and tells
// the player what it reports.
//
// In order of a game:
//   OpponentChosen(opponent)   whenever the player picks an opponent (and once at start)
//   Dealt(...)                 the game's report of a deal; a game still in progress is abandoned
//   GameEnded(...)             the game's report of the end, counted at the Idle stage that follows
//   RunEnding()                when the run ends; a game still in progress is abandoned
// A game counts for the weakest opponent that played any part of it: changing to a stronger one
// late in a game does not make its win a win against the stronger.
#include "GameObserver.h"
#include "Opponents.h"
#include "Record.h"
#include "RecordFile.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class TRecordKeeper : public QObject, public TNullObserver
{
    Q_OBJECT

public:
    // The rule sets, by the record's words: a new one is only a new word.
    static constexpr char kClassicRules[] = "classic";
    static constexpr char kPassingRules[] = "passing";

    enum class TStorage {
        File, // read from and written to the record file
        RunOnly, // kept for this run alone, by choice (--no-statistics)
        RunOnlyUnwritable, // kept for this run alone: the file cannot be written
    };

    // Keeps the record in the file in `folder`; reads it at Load() or at the first game that
    // ends, whichever comes first.
    explicit TRecordKeeper(const QString& folder, QObject* parent = nullptr);
    // Reads and writes nothing: the record of this run alone.
    explicit TRecordKeeper(QObject* parent = nullptr);
    ~TRecordKeeper() override;

    // The user's data folder for the game: $XDG_DATA_HOME/talvei (~/.local/share/talvei, also
    // when XDG_DATA_HOME is a relative path), whatever the language of the run.
    static QString DefaultFolder();
    // The environment variable that, set to anything but empty or "0", runs without a record,
    // as --no-statistics does.
    static constexpr char kDisableVariable[] = "TALVEI_NO_STATISTICS";
    static bool DisabledByEnvironment();

    // Reads the record now (again: the games another run wrote meanwhile), and says once if it
    // had to be set aside.
    void Load();

    // --- The game's reports. The keeper hears them before the window: a game abandoned by a new
    // deal is counted before the deal is drawn, and a problem with the record is said over the
    // old table. An end is counted at the Idle stage reported next, once the window has drawn the
    // end, so that a problem is said over the end's picture.
    void Dealt(TCardNo trumpCard, TRules rules) override;
    void GameEnded(const TGameEnd& end) override;
    void StageChanged(TStage stage, bool buttonShown) override;

    void OpponentChosen(TOpponent opponent);
    // What the reports come to, for a caller without a game (another run's writer): a game
    // begun by the rules of that word, and a game ended.
    void GameStarted(const std::string& rules = kClassicRules);
    void GameFinished(TGameResult result);
    void RunEnding();
    // Clears every tally (the window asks the player first).
    void Reset();

    bool GameInProgress() const { return m_game.has_value(); }
    // The opponent last chosen: the one a new game counts for.
    TOpponent Opponent() const { return m_opponent; }
    const TRecord& Record() const { return m_record; }
    TStorage Storage() const { return m_storage; }
    // The record file; empty when the run keeps none.
    QString FilePath() const;

signals:
    // The record changed: a game counted, a reset, or the file read again.
    void Changed();
    // Something to tell the player, once: the record file damaged or unwritable. The line on
    // standard error is written already; while the run is ending the line alone is said.
    void ProblemFound(const QString& text);

private:
    void CountReportedEnd();
    void Count(TOutcome outcome);
    void Save();
    void Take(const TRecordFile::TResult& result);
    void SayDamaged(const TRecordFile::TResult& result);
    void SayUnwritable(const QString& why, TKeptFile::TFault fault, const QString& at);
    static QString WriteFaultText(TKeptFile::TFault fault, const QString& path);
    void Say(const QString& text, const QString& line);

    std::optional<TRecordFile> m_file;
    TStorage m_storage;
    bool m_loaded = false;
    bool m_ending = false;
    bool m_unwritableSaid = false;
    // The record as this run sees it: the file as last read, with this run's games not yet
    // written (m_pending) applied after it; a reset not yet written clears the file's part.
    TRecord m_record;
    std::vector<TRecordEvent> m_pending;
    bool m_resetPending = false;

    TOpponent m_opponent = TOpponent::Classic;
    struct TGameInProgress
    {
        TOpponent opponent;
        std::string rules;
    };
    std::optional<TGameInProgress> m_game;
    // A game's end as reported, until the stage goes back to Idle.
    std::optional<TGameResult> m_reportedEnd;
};
