#include "RecordFile.h"

#include "RecordJson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

TRecordFile::TRecordFile(const QString& folder)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(QLatin1String(kFileName)))
{ }

TRecordFile::TResult TRecordFile::Read() const
{
    return Locked(nullptr);
}

TRecordFile::TResult TRecordFile::Update(const std::function<void(TRecord&)>& change) const
{
    return Locked(&change);
}

static QString LockError(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("another run of the game kept the record locked");
    case QLockFile::PermissionError:
        return QStringLiteral("the folder cannot be written");
    default:
        return QStringLiteral("the record's lock could not be taken");
    }
}

TRecordFile::TResult TRecordFile::Locked(const std::function<void(TRecord&)>* change) const
{
    TResult result;
    QLockFile lock(m_path + QLatin1String(".lock"));
    const bool locked = QDir().mkpath(m_folder) && lock.tryLock(kLockWaitMs);
    if (!locked) {
        result.writeError = QDir(m_folder).exists() ? LockError(lock.error())
                                                    : QStringLiteral("the folder cannot be made");
        // Read all the same: a file is only ever replaced whole, so it is never seen half
        // written; but a damaged one is not set aside without the lock.
        if (QFileInfo::exists(m_path)) {
            QFile file(m_path);
            const QByteArray text = file.open(QIODevice::ReadOnly)
                ? file.read(RecordJson::kLargestFile)
                : QByteArray();
            if (const auto parsed = RecordJson::Read(text); parsed.record)
                result.found = *parsed.record;
        }
        return result;
    }
    ReadInto(result);
    if (!result.damage.isEmpty() && result.keptAs.isEmpty()) {
        // What cannot be set aside is not written over.
        result.writeError = QStringLiteral("the unreadable record could not be set aside");
        return result;
    }
    if (change) {
        TRecord changed = result.found;
        (*change)(changed);
        result.writeError = Write(changed);
    }
    return result;
}

void TRecordFile::ReadInto(TResult& result) const
{
    if (!QFileInfo::exists(m_path))
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        result.damage = QStringLiteral("cannot be read: ") + file.errorString();
    else if (file.size() > RecordJson::kLargestFile)
        result.damage = QStringLiteral("too large to be a record");
    else {
        const RecordJson::TParsed parsed = RecordJson::Read(file.readAll());
        if (parsed.record) {
            result.found = *parsed.record;
            return;
        }
        result.damage = parsed.problem;
    }
    file.close();
    result.keptAs = SetAside();
}

// The damaged file gets a name of its own beside the record, with the time it was found, and
// stays there.
QString TRecordFile::SetAside() const
{
    const QString stamp
        = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QDir folder(m_folder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1
            ? QStringLiteral("record-unreadable-%1.json").arg(stamp)
            : QStringLiteral("record-unreadable-%1-%2.json").arg(stamp).arg(n);
        const QString aside = folder.filePath(name);
        // rename() refuses to replace a file, so an older damaged record is never lost either.
        if (QFileInfo::exists(aside))
            continue;
        if (QFile::rename(m_path, aside))
            return aside;
        break;
    }
    return QString();
}

QString TRecordFile::Write(const TRecord& record) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray text = RecordJson::Write(record);
    if (file.write(text) != text.size() || !file.commit())
        return file.errorString();
    return QString();
}
