#pragma once

// A file the game keeps for the player (the record; the games and settings to come): read and
// written so that what it holds is never lost and never hangs the window.
//
// - Only a regular file is read (a link to one is followed). A folder, a FIFO, a device or a
//   socket in its place is named as such and never read: a FIFO would block the opening thread
//   until a writer came, a device like /dev/zero would never end. The file is opened without
//   waiting and checked on the descriptor opened, so nothing can be swapped in between.
// - At most the size limit plus one byte is read, whatever the file claims to be.
// - A write goes to a temporary file beside it, unbuffered, and replaces the old one only once
//   every byte has reached the disk; a failed write, flush or rename leaves the old file whole
//   (Qt 6.4's QSaveFile::commit() reports success after a failed buffered flush, so the save file
//   is opened unbuffered and each step is checked).
//
// Every fault comes with its reason in English, for standard error; the fault's kind lets the
// caller tell the player in the player's language.
#include <QByteArray>
#include <QString>

class TKeptFile
{
public:
    enum class TFault {
        None,
        NotRegular, // a folder, a FIFO, a device or a socket where the file should be
        TooLarge, // larger than the limit: not a file this program wrote
        NoPermission, // the file or its folder may not be read or written
        DiskFull, // no space (or no quota) left for the new file
        Other, // anything else the system refused; the reason says what
    };

    struct TRead
    {
        bool exists = false; // something is at the path (the rest is empty when not)
        QByteArray bytes; // the whole file, when it was read
        TFault fault = TFault::None;
        QString why; // in English; empty when read
    };

    struct TWritten
    {
        TFault fault = TFault::None;
        QString why; // in English; empty when written
        bool Ok() const { return fault == TFault::None; }
    };

    TKeptFile(const QString& path, qint64 largest);
    const QString& Path() const { return m_path; }

    TRead Read() const;
    // Replaces the file by `bytes`, whole or not at all. Refuses when something other than a
    // regular file (or a link to one) is at the path.
    TWritten Write(const QByteArray& bytes) const;

    // What is at `path` when it is not a regular file or a link to one, in English ("a folder",
    // "a FIFO", ...); empty when it is one or nothing is there. A link is followed.
    static QString OtherKind(const QString& path);

private:
    QString m_path;
    qint64 m_largest;
};
