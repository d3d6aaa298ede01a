#pragma once

// The record file in its folder: read and written under a lock, so that two runs of the game at
// once each find the other's games; read and written as every kept file is (TKeptFile: only a
// regular file, at most its limit, replaced whole or not at all); a file that cannot be read, is
// damaged or of a version this program does not know is renamed aside, never deleted and never
// written over.
#include "KeptFile.h"
#include "Record.h"

#include <QString>

#include <functional>

class TRecordFile
{
public:
    static constexpr char kFileName[] = "record.json";
    // How long a run waits for another to finish writing; a write takes milliseconds, and the
    // lock of a run that died is taken over at once (QLockFile checks its process).
    static constexpr int kLockWaitMs = 5000;

    explicit TRecordFile(const QString& folder);
    const QString& Path() const { return m_path; }

    struct TResult
    {
        // The record as found on disk (empty when there was none, or it was set aside).
        TRecord found;
        // The file could not be read as a record: why (in English), what kind of fault (None
        // for a file read whole that is no record), and its new name.
        QString damage;
        TKeptFile::TFault damageFault = TKeptFile::TFault::None;
        QString keptAs;
        // Why the change could not be written, in English, and what kind of fault; empty when it
        // was (or none was asked).
        QString writeError;
        TKeptFile::TFault writeFault = TKeptFile::TFault::None;
        // Where the fault is: the record, or its lock.
        QString writeFaultAt;
    };

    // Reads the record, setting a damaged file aside.
    TResult Read() const;
    // Reads the record, lets `change` make it what it should be, and writes that in place of the
    // old file, all under the lock.
    TResult Update(const std::function<void(TRecord&)>& change) const;

private:
    TResult Locked(const std::function<void(TRecord&)>* change) const;
    void ReadInto(TResult& result) const;
    QString SetAside() const;

    QString m_folder;
    QString m_path;
    TKeptFile m_file;
};
