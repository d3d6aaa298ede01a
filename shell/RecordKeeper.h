#pragma once

// The player's record of games, kept between runs: what the main window tells it when a game
// starts, ends or is left, and the statistics window it opens. The record lives in one file in
// the user's data folder (see DefaultFolder); a run may also keep it for itself alone
// (--no-statistics), and does when the folder cannot be written.
//
// The window's part, in order of a game:
//   OpponentChosen(opponent)   whenever the player picks an opponent (and once at start)
//   GameStarted()              at the deal; a game still in progress is abandoned
//   GameEnded(result)          when the game reports its end
//   RunEnding()                when the run ends; a game still in progress is abandoned
// A game counts for the weakest opponent that played any part of it: changing to a stronger one
// late in a game does not make its win a win against the stronger.
#include "GameObserver.h"
#include "Opponents.h"
#include "Record.h"
#include "RecordFile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;
class TStatisticsWindow;

class TRecordKeeper : public QObject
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

    // The window that problems are shown over (a message box, which does not wait); null: none.
    void SetWindow(QWidget* window);
    // Reads the record now, and says once if it had to be set aside.
    void Load();

    void OpponentChosen(TOpponent opponent);
    void GameStarted(const std::string& rules = kClassicRules);
    void GameEnded(TGameResult result);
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

    // The statistics window over `parent`, fed from this record and refreshed when it changes;
    // the record is read again first, for the games of another window.
    TStatisticsWindow* OpenWindow(QWidget* parent);

signals:
    // The record changed: a game counted, a reset, or the file read again.
    void Changed();
    // Something the player was told (also on standard error), once.
    void ProblemShown(const QString& text);

private:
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

    QPointer<QWidget> m_window;
    QPointer<TStatisticsWindow> m_statistics;
};
