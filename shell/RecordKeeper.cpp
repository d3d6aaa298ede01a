#include "RecordKeeper.h"

#include "UserDataHome.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <utility>

TRecordKeeper::TRecordKeeper(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_file(std::in_place, folder)
    , m_storage(TStorage::File)
{ }

TRecordKeeper::TRecordKeeper(QObject* parent)
    : QObject(parent)
    , m_storage(TStorage::RunOnly)
{ }

TRecordKeeper::~TRecordKeeper() = default;

QString TRecordKeeper::DefaultFolder()
{
    // Not AppDataLocation: that folder is named after the application name, which is the
    // translated title here ("Тальвеи ver.2"); the record must not change with the language.
    return QDir(UserDataHome()).filePath(QStringLiteral("talvei"));
}

bool TRecordKeeper::DisabledByEnvironment()
{
    const QByteArray value = qgetenv(kDisableVariable);
    return !value.isEmpty() && value != "0";
}

QString TRecordKeeper::FilePath() const
{
    return m_file ? m_file->Path() : QString();
}

void TRecordKeeper::Load()
{
    m_loaded = true;
    if (!m_file)
        return;
    Take(m_file->Read());
    emit Changed();
}

void TRecordKeeper::OpponentChosen(TOpponent opponent)
{
    m_opponent = opponent;
    if (m_game)
        m_game->opponent = std::min(m_game->opponent, opponent);
}

void TRecordKeeper::Dealt(TCardNo, TRules rules)
{
    CountReportedEnd();
    GameStarted(rules.Passing() ? kPassingRules : kClassicRules);
}

void TRecordKeeper::GameEnded(const TGameEnd& end)
{
    m_reportedEnd = end.result;
}

void TRecordKeeper::StageChanged(TStage stage, bool)
{
    if (stage == TStage::Idle)
        CountReportedEnd();
}

// An end not yet counted when the next deal or the end of the run comes (the game always goes
// Idle first) is counted all the same.
void TRecordKeeper::CountReportedEnd()
{
    if (const std::optional<TGameResult> result = std::exchange(m_reportedEnd, std::nullopt))
        GameFinished(*result);
}

void TRecordKeeper::GameStarted(const std::string& rules)
{
    if (m_game)
        Count(TOutcome::Abandoned);
    m_game = TGameInProgress { m_opponent, rules };
}

void TRecordKeeper::GameFinished(TGameResult result)
{
    // The game always deals before it ends; should a report come alone, the game still counts.
    if (!m_game)
        m_game = TGameInProgress { m_opponent, kClassicRules };
    Count(result == TGameResult::Won      ? TOutcome::Won
            : result == TGameResult::Lost ? TOutcome::Lost
                                          : TOutcome::Drawn);
}

void TRecordKeeper::RunEnding()
{
    CountReportedEnd();
    m_ending = true;
    if (m_game)
        Count(TOutcome::Abandoned);
}

void TRecordKeeper::Count(TOutcome outcome)
{
    const TRecordEvent event { { std::string(OpponentWord(m_game->opponent)), m_game->rules },
        outcome };
    m_game.reset();
    if (!m_loaded)
        Load();
    m_record.Add(event);
    m_pending.push_back(event);
    Save();
    emit Changed();
}

void TRecordKeeper::Reset()
{
    m_record = {};
    m_pending.clear();
    m_resetPending = true;
    Save();
    emit Changed();
}

void TRecordKeeper::Save()
{
    if (!m_file) {
        m_pending.clear();
        m_resetPending = false;
        return;
    }
    Take(m_file->Update([this](TRecord& record) {
        if (m_resetPending)
            record = {};
        record.Apply(m_pending);
    }));
}

// What the file held, with what this run has not yet written on top; what was written is this
// run's no longer.
void TRecordKeeper::Take(const TRecordFile::TResult& result)
{
    if (!result.damage.isEmpty())
        SayDamaged(result);
    m_record = m_resetPending ? TRecord() : result.found;
    m_record.Apply(m_pending);
    if (!result.writeError.isEmpty()) {
        SayUnwritable(result.writeError, result.writeFault, result.writeFaultAt);
        return;
    }
    m_storage = TStorage::File;
    m_pending.clear();
    m_resetPending = false;
}

void TRecordKeeper::SayDamaged(const TRecordFile::TResult& result)
{
    const QString path = QDir::toNativeSeparators(m_file->Path());
    if (result.keptAs.isEmpty()) {
        // Left where it is, and nothing written over it: the run keeps its games to itself.
        m_unwritableSaid = true;
        Say(tr("Файл статистики %1 не читается, и его не удаётся переименовать. Он оставлен как "
               "есть; статистика этого запуска не сохранится.")
                .arg(path),
            QStringLiteral("the record %1 %2 and cannot be set aside; it is left as it is and "
                           "this run's games are kept for this run only")
                .arg(path, result.damage));
        return;
    }
    const QString keptAs = QDir::toNativeSeparators(result.keptAs);
    QString text;
    switch (result.damageFault) {
    case TKeptFile::TFault::NotRegular:
        text = tr("На месте файла статистики %1 оказался не файл. Он переименован в %2, "
                  "статистика начата заново.")
                   .arg(path, keptAs);
        break;
    case TKeptFile::TFault::NoPermission:
        text = tr("Файл статистики %1 нельзя прочитать: нет прав на чтение. Он переименован в "
                  "%2, статистика начата заново.")
                   .arg(path, keptAs);
        break;
    default:
        text = tr("Файл статистики повреждён или записан другой версией игры. Он сохранён как "
                  "%1, статистика начата заново.")
                   .arg(keptAs);
        break;
    }
    Say(text,
        QStringLiteral("the record %1 %2; it is kept as %3 and a new record is begun")
            .arg(path, result.damage, keptAs));
}

// Why the record could not be written, in the player's words: what the player can act on.
QString TRecordKeeper::WriteFaultText(TKeptFile::TFault fault, const QString& path)
{
    switch (fault) {
    case TKeptFile::TFault::DiskFull:
        return tr("На диске не осталось места.");
    case TKeptFile::TFault::NoPermission:
        return tr("Нет прав на запись.");
    case TKeptFile::TFault::NotRegular:
        return tr("На месте файла %1 оказался не файл.").arg(QDir::toNativeSeparators(path));
    default:
        return QString();
    }
}

void TRecordKeeper::SayUnwritable(const QString& why, TKeptFile::TFault fault, const QString& at)
{
    m_storage = TStorage::RunOnlyUnwritable;
    if (m_unwritableSaid)
        return;
    m_unwritableSaid = true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_file->Path()).path());
    QString text = tr("Статистику не удаётся записать в папку %1. Игра продолжается, но "
                      "статистика этого запуска не сохранится.")
                       .arg(folder);
    if (const QString reason = WriteFaultText(fault, at); !reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    Say(text,
        QStringLiteral("the record cannot be written in %1 (%2); it is kept for this run only")
            .arg(folder, why));
}

// A line on standard error, and the text the window tells the player in a box that does not wait
// (the game goes on under it); when the run is ending, the line alone.
void TRecordKeeper::Say(const QString& text, const QString& line)
{
    std::fprintf(stderr, "talvei: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!m_ending)
        emit ProblemFound(text);
}
