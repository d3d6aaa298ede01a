#include "RecordFile.h"

#include "RecordJson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <sys/statvfs.h>
#include <tuple>
#include <utility>

TRecordFile::TRecordFile(const QString& folder)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(QLatin1String(kFileName)))
    , m_file(m_path, RecordJson::kLargestFile)
{ }

TRecordFile::TResult TRecordFile::Read() const
{
    return Locked(nullptr);
}

TRecordFile::TResult TRecordFile::Update(const std::function<void(TRecord&)>& change) const
{
    return Locked(&change);
}

// QLockFile says no more than "unknown error" when it cannot write its few bytes: on a disk with
// no room left, that is why.
static bool DiskIsFull(const QString& folder)
{
    struct statvfs disk
    { };
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0 && disk.f_bavail == 0;
}

// Why the lock was not taken, in English, and as the kind of fault the player is told.
static std::pair<QString, TKeptFile::TFault> LockFault(
    QLockFile::LockError error, const QString& folder)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return { QStringLiteral("another run of the game kept the record locked"),
            TKeptFile::TFault::Other };
    case QLockFile::PermissionError:
        return { QStringLiteral("the folder cannot be written"), TKeptFile::TFault::NoPermission };
    default:
        if (DiskIsFull(folder))
            return { QStringLiteral("the disk is full: not even the lock can be written"),
                TKeptFile::TFault::DiskFull };
        return { QStringLiteral("the record's lock could not be taken"), TKeptFile::TFault::Other };
    }
}

// A lock file is a regular file that QLockFile makes and removes. Anything else in its place (a
// folder, a FIFO) would make every attempt wait out the whole timeout, or block reading it, and
// is said as what it is rather than as another run's lock.
static QString LockProblem(const QString& lockPath)
{
    const QString kind = TKeptFile::OtherKind(lockPath);
    return kind.isEmpty()
        ? QString()
        : QStringLiteral("the lock %1 is %2, not a lock file").arg(lockPath, kind);
}

TRecordFile::TResult TRecordFile::Locked(const std::function<void(TRecord&)>* change) const
{
    TResult result;
    const QString lockPath = m_path + QLatin1String(".lock");
    QLockFile lock(lockPath);
    const bool made = QDir().mkpath(m_folder);
    const QString lockProblem = made ? LockProblem(lockPath) : QString();
    const bool locked = made && lockProblem.isEmpty() && lock.tryLock(kLockWaitMs);
    if (!locked) {
        std::tie(result.writeError, result.writeFault) = !made
            ? std::pair(QStringLiteral("the folder cannot be made"), TKeptFile::TFault::Other)
            : !lockProblem.isEmpty() ? std::pair(lockProblem, TKeptFile::TFault::NotRegular)
                                     : LockFault(lock.error(), m_folder);
        result.writeFaultAt = lockPath;
        // Read all the same: a file is only ever replaced whole, so it is never seen half
        // written; but a damaged one is not set aside without the lock.
        if (const TKeptFile::TRead read = m_file.Read(); read.fault == TKeptFile::TFault::None)
            if (const auto parsed = RecordJson::Read(read.bytes); parsed.record)
                result.found = *parsed.record;
        return result;
    }
    ReadInto(result);
    if (!result.damage.isEmpty() && result.keptAs.isEmpty()) {
        // What cannot be set aside is not written over.
        result.writeError = QStringLiteral("the unreadable record could not be set aside");
        result.writeFault = TKeptFile::TFault::Other;
        result.writeFaultAt = m_path;
        return result;
    }
    if (change) {
        TRecord changed = result.found;
        (*change)(changed);
        const TKeptFile::TWritten written = m_file.Write(RecordJson::Write(changed));
        result.writeError = written.why;
        result.writeFault = written.fault;
        result.writeFaultAt = m_path;
    }
    return result;
}

void TRecordFile::ReadInto(TResult& result) const
{
    const TKeptFile::TRead read = m_file.Read();
    if (!read.exists)
        return;
    if (read.fault == TKeptFile::TFault::None) {
        const RecordJson::TParsed parsed = RecordJson::Read(read.bytes);
        if (parsed.record) {
            result.found = *parsed.record;
            return;
        }
        result.damage = parsed.problem;
    } else {
        result.damage = read.why;
        result.damageFault = read.fault;
    }
    result.keptAs = SetAside();
}

// The damaged file gets a name of its own beside the record, with the time it was found, and
// stays there.
QString TRecordFile::SetAside() const
{
    const QString stamp
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QDir folder(m_folder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1
            ? QStringLiteral("record-unreadable-%1.json").arg(stamp)
            : QStringLiteral("record-unreadable-%1-%2.json").arg(stamp).arg(n);
        const QString aside = folder.filePath(name);
        // The rename refuses to replace a file, so an older damaged record is never lost
        // either; and unlike QFile::rename it never falls back to copying, which would open
        // what may be a FIFO.
        if (QFileInfo::exists(aside))
            continue;
        if (folder.rename(m_path, aside))
            return aside;
        break;
    }
    return QString();
}
