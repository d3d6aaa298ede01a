// The record file: its text read back strictly, and the file in a real temporary folder written
// whole, under its lock, with a damaged one set aside and kept.
#include "RecordFile.h"
#include "ChildProcess.h"
#include "RecordJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const TRecordKey kClassic { "classic", "classic" };

TRecord Sample()
{
    TRecord record;
    for (char letter : std::string("WWLDAW"))
        record.Add({ kClassic, *OutcomeFromLetter(letter) });
    record.Add({ { "master", "classic" }, TOutcome::Lost });
    // A key of a newer version is kept as it is.
    record.Add({ { "classic", "passing" }, TOutcome::Won });
    return record;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList SetAside(const QString& folder)
{
    return QDir(folder).entryList({ QStringLiteral("record-unreadable-*.json") }, QDir::Files);
}

TEST(RecordJson, WritesAndReadsBack)
{
    const TRecord record = Sample();
    const RecordJson::TParsed parsed = RecordJson::Read(RecordJson::Write(record));
    ASSERT_TRUE(parsed.record) << parsed.problem.toStdString();
    EXPECT_EQ(*parsed.record, record);
}

TEST(RecordJson, IgnoresFieldsItDoesNotKnow)
{
    const QByteArray text = R"({"format":"talvei-record","version":1,"written by":"a later one",
        "tallies":[{"opponent":"classic","rules":"classic","finished":1,"won":1,"lost":0,
        "drawn":0,"abandoned":0,"streak":"W","streakLength":1,"longestWinningStreak":1,
        "last":"W","colour":"blue"}]})";
    const RecordJson::TParsed parsed = RecordJson::Read(text);
    ASSERT_TRUE(parsed.record) << parsed.problem.toStdString();
    EXPECT_EQ(parsed.record->Tally(kClassic).Won(), 1);
}

// A tally with one field replaced; the rest as a good record has it.
QByteArray WithTallyField(const char* field)
{
    QByteArray tally = R"("opponent":"classic","rules":"classic","finished":1,"won":1,"lost":0,)"
                       R"("drawn":0,"abandoned":0,"streak":"W","streakLength":1,)"
                       R"("longestWinningStreak":1,"last":"W")";
    const QByteArray replacement(field);
    const QByteArray name = replacement.left(replacement.indexOf(':') + 1);
    const qsizetype at = tally.indexOf(name);
    const qsizetype end = tally.indexOf(",\"", at + 1);
    tally.replace(at, (end < 0 ? tally.size() : end) - at, replacement);
    return R"({"format":"talvei-record","version":1,"tallies":[{)" + tally + "}]}";
}

TEST(RecordJson, RefusesWhatIsNotARecordOfThisVersion)
{
    const struct
    {
        const char* fault;
        QByteArray text;
    } cases[] = {
        { "empty", "" },
        { "not JSON", "{\"format\":\"talvei-record\",\"version\":1,\"tallies\":[" },
        { "an array", "[]" },
        { "another format", R"({"format":"something","version":1,"tallies":[]})" },
        { "no version", R"({"format":"talvei-record","tallies":[]})" },
        { "a newer version", R"({"format":"talvei-record","version":2,"tallies":[]})" },
        { "a version as text", R"({"format":"talvei-record","version":"1","tallies":[]})" },
        { "no tallies", R"({"format":"talvei-record","version":1})" },
        { "a tally not an object", R"({"format":"talvei-record","version":1,"tallies":[3]})" },
        { "negative", WithTallyField(R"("lost":-1)") },
        { "a fraction", WithTallyField(R"("won":0.5)") },
        { "beyond exact", WithTallyField(R"("abandoned":1e300)") },
        { "a count as text", WithTallyField(R"("won":"1")") },
        { "finished not the sum", WithTallyField(R"("finished":2)") },
        { "an unknown result", WithTallyField(R"("last":"X")") },
        { "a streak of two letters", WithTallyField(R"("streak":"WW")") },
        { "no opponent", WithTallyField(R"("opponent":"")") },
        { "rules not text", WithTallyField(R"("rules":7)") },
        { "the same key twice",
            R"({"format":"talvei-record","version":1,"tallies":[)"
            R"({"opponent":"classic","rules":"classic","finished":0,"won":0,"lost":0,"drawn":0,)"
            R"("abandoned":0,"streak":"","streakLength":0,"longestWinningStreak":0,"last":""},)"
            R"({"opponent":"classic","rules":"classic","finished":0,"won":0,"lost":0,"drawn":0,)"
            R"("abandoned":0,"streak":"","streakLength":0,"longestWinningStreak":0,"last":""}]})" },
    };
    ASSERT_TRUE(RecordJson::Read(WithTallyField(R"("won":1)")).record) << "the good tally";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const RecordJson::TParsed parsed = RecordJson::Read(c.text);
        EXPECT_FALSE(parsed.record);
        EXPECT_FALSE(parsed.problem.isEmpty());
    }
    EXPECT_TRUE(RecordJson::Read(R"({"format":"talvei-record","version":2,"tallies":[]})")
                    .problem.contains(QLatin1String("version 2")));
}

class RecordFileTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString Folder() const { return m_dir.filePath(QStringLiteral("data/talvei")); }
};

TEST_F(RecordFileTest, UpdateWritesWhatTheNextReadFinds)
{
    const TRecordFile file(Folder());
    EXPECT_TRUE(file.Read().found.Empty()) << "no file yet";
    const TRecord sample = Sample();
    const TRecordFile::TResult written
        = file.Update([&sample](TRecord& record) { record = sample; });
    EXPECT_TRUE(written.writeError.isEmpty()) << written.writeError.toStdString();
    EXPECT_EQ(TRecordFile(Folder()).Read().found, sample);
    // No temporary file or lock is left beside it.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList { QStringLiteral("record.json") });
}

// The file as it was stays beside the new record, byte for byte; a second damaged file does not
// take the first one's place.
TEST_F(RecordFileTest, DamagedOrNewerFileIsSetAsideAndKept)
{
    const QByteArray kinds[] = { "{\"format\":\"talvei-rec", "\x00\xff garbage",
        R"({"format":"talvei-record","version":9,"tallies":[]})" };
    const TRecordFile file(Folder());
    QDir().mkpath(Folder());
    int n = 0;
    for (const QByteArray& bytes : kinds) {
        SCOPED_TRACE(n);
        WriteAll(file.Path(), bytes);
        const TRecordFile::TResult result = file.Update([](TRecord& record) {
            record.Add({ kClassic, TOutcome::Won });
        });
        EXPECT_FALSE(result.damage.isEmpty());
        EXPECT_TRUE(result.found.Empty());
        EXPECT_TRUE(result.writeError.isEmpty()) << result.writeError.toStdString();
        EXPECT_EQ(ReadAll(result.keptAs), bytes);
        EXPECT_EQ(SetAside(Folder()).size(), ++n);
        EXPECT_EQ(file.Read().found.Tally(kClassic).Won(), 1) << "a new record begun";
    }
}

// What is not a regular file in the record's place is never read (a FIFO would block the window,
// a link to /dev/zero would read until memory ran out): it is said as what it is, set aside as
// it stands, and a new record is begun.
TEST_F(RecordFileTest, WhatIsNotAFileIsSetAsideUnread)
{
    const TRecordFile file(Folder());
    const struct
    {
        const char* kind;
        std::function<bool()> make;
        std::function<bool(const QString&)> isKept;
    } cases[] = {
        { "a folder", [&file] { return QDir().mkpath(file.Path()); },
            [](const QString& path) { return QFileInfo(path).isDir(); } },
        { "a FIFO",
            [&file] { return ::mkfifo(QFile::encodeName(file.Path()).constData(), 0600) == 0; },
            [](const QString& path) {
                struct stat status
                { };
                return ::stat(QFile::encodeName(path).constData(), &status) == 0
                    && S_ISFIFO(status.st_mode);
            } },
        { "a character device",
            [&file] { return QFile::link(QStringLiteral("/dev/zero"), file.Path()); },
            [](const QString& path) {
                return QFileInfo(path).symLinkTarget() == QLatin1String("/dev/zero");
            } },
    };
    ASSERT_TRUE(QDir().mkpath(Folder()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(c.make());
        const TRecordFile::TResult result = file.Update([](TRecord& record) {
            record.Add({ kClassic, TOutcome::Won });
        });
        EXPECT_EQ(result.damageFault, TKeptFile::TFault::NotRegular);
        EXPECT_TRUE(result.damage.contains(QLatin1String(c.kind))) << result.damage.toStdString();
        EXPECT_TRUE(c.isKept(result.keptAs)) << result.keptAs.toStdString();
        EXPECT_TRUE(result.writeError.isEmpty()) << result.writeError.toStdString();
        EXPECT_EQ(file.Read().found.Tally(kClassic).Won(), 1) << "a new record begun";
        ASSERT_TRUE(QFile::remove(file.Path()));
    }
}

// Something other than a lock file where the lock goes: said at once as what it is, never as
// another run's lock (whose timeout it would otherwise wait out at every game); the record is
// still read, and left as it was.
TEST_F(RecordFileTest, ALockThatIsNotALockFileIsNamed)
{
    const TRecordFile file(Folder());
    const TRecord sample = Sample();
    ASSERT_TRUE(file.Update([&sample](TRecord& record) { record = sample; }).writeError.isEmpty());
    const QByteArray before = ReadAll(file.Path());
    const QString lock = file.Path() + QLatin1String(".lock");
    const struct
    {
        const char* kind;
        std::function<bool()> make;
    } cases[] = {
        { "a folder", [&lock] { return QDir().mkpath(lock); } },
        { "a FIFO", [&lock] { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(c.make());
        const TRecordFile::TResult result = file.Update([](TRecord& record) {
            record.Add({ kClassic, TOutcome::Lost });
        });
        EXPECT_EQ(result.writeFault, TKeptFile::TFault::NotRegular);
        EXPECT_EQ(result.writeFaultAt, lock);
        EXPECT_TRUE(result.writeError.contains(QLatin1String(c.kind)))
            << result.writeError.toStdString();
        EXPECT_FALSE(result.writeError.contains(QLatin1String("another run")));
        EXPECT_EQ(result.found, sample);
        EXPECT_EQ(ReadAll(file.Path()), before);
        ASSERT_TRUE(QDir().rmdir(lock) || QFile::remove(lock));
    }
}

// A full disk when a game ends, on a real tmpfs in a child process (skipped where none can be
// mounted; the file size limit of the keeper's test fails the same write everywhere). With a page
// left the lock is taken and the new record's write fails; with none the lock itself cannot be
// written. Either way the old record stays byte for byte and the fault is said as a full disk.
// Child exit codes: 1 the write was said to succeed, 2 the wrong fault, 3 the record changed.
TEST(RecordFileOnAFullDisk, KeepsTheOldRecord)
{
    QTemporaryDir dir;
    for (const int pagesLeft : { 1, 0 }) {
        SCOPED_TRACE(pagesLeft);
        const QString mount = dir.filePath(QString::number(pagesLeft));
        ASSERT_TRUE(QDir().mkpath(mount));
        const int status = ChildProcess::Run([&mount, pagesLeft] {
            if (!ChildProcess::MountSmallTmpfs(QFile::encodeName(mount).constData(), 64 * 1024))
                return ChildProcess::kSkipped;
            const TRecordFile file(QDir(mount).filePath(QStringLiteral("talvei")));
            const TRecord sample = Sample();
            if (!file.Update([&sample](TRecord& record) { record = sample; }).writeError.isEmpty())
                return 10;
            const QByteArray before = ReadAll(file.Path());
            QFile filler(QDir(mount).filePath(QStringLiteral("filler")));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return 11;
            while (filler.write(QByteArray(1024, 'f')) == 1024) { }
            filler.close();
            if (pagesLeft > 0
                && !QFile::resize(filler.fileName(), filler.size() - 4096 * pagesLeft))
                return 12;
            const TRecordFile::TResult result = file.Update([](TRecord& record) {
                record.Add({ kClassic, TOutcome::Won });
            });
            if (result.writeError.isEmpty())
                return 1;
            if (result.writeFault != TKeptFile::TFault::DiskFull)
                return 2;
            if (ReadAll(file.Path()) != before)
                return 3;
            return 0;
        });
        if (status == ChildProcess::kSkipped)
            GTEST_SKIP()
                << "no tmpfs can be mounted here; the keeper's file size limit stands for it";
        EXPECT_EQ(status, 0);
    }
}

// Counts past 2^53, where a double is no longer exact, are written and read back exactly; a
// tally at the largest count stops there and still reads back.
TEST(RecordJson, CountsPastExactDoublesReadBackExactly)
{
    TTally::TFigures figures;
    figures.won = (std::int64_t(1) << 53) + 1;
    figures.lost = (std::int64_t(1) << 53) + 3;
    figures.drawn = 7;
    figures.abandoned = (std::int64_t(1) << 55) + 1;
    figures.streak = { TOutcome::Won, (std::int64_t(1) << 53) + 1 };
    figures.longestWinningStreak = (std::int64_t(1) << 53) + 1;
    figures.last.assign(TTally::kLastKept, TOutcome::Won);
    std::optional<TTally> tally = TTally::Restore(figures);
    ASSERT_TRUE(tally);
    TRecord record;
    record.Set(kClassic, *tally);
    record.Add({ kClassic, TOutcome::Won });
    const RecordJson::TParsed parsed = RecordJson::Read(RecordJson::Write(record));
    ASSERT_TRUE(parsed.record) << parsed.problem.toStdString();
    EXPECT_EQ(*parsed.record, record);
    EXPECT_EQ(parsed.record->Tally(kClassic).Won(), (std::int64_t(1) << 53) + 2);

    figures.won = figures.lost = figures.abandoned = TTally::kMostCount;
    figures.streak = { TOutcome::Won, TTally::kMostCount };
    figures.longestWinningStreak = TTally::kMostCount;
    tally = TTally::Restore(figures);
    ASSERT_TRUE(tally);
    tally->Add(TOutcome::Won);
    EXPECT_EQ(tally->Won(), TTally::kMostCount);
    EXPECT_EQ(tally->Streak().length, TTally::kMostCount);
    record.Set(kClassic, *tally);
    const RecordJson::TParsed most = RecordJson::Read(RecordJson::Write(record));
    ASSERT_TRUE(most.record) << most.problem.toStdString();
    EXPECT_EQ(*most.record, record);

    figures.won = TTally::kMostCount + 1;
    EXPECT_FALSE(TTally::Restore(figures)) << "past the largest count";
}

// The reason is the program's own English, whatever language Qt's messages are in.
TEST(RecordJson, SaysWhyTextIsNotJsonInItsOwnWords)
{
    const struct
    {
        QByteArray text;
        const char* said;
    } cases[] = {
        { "{\"format\":", "not JSON: an object is not closed at byte" },
        { "{\"format\" 1}", "not JSON: a colon is missing after a name at byte" },
        { "[1,2", "not JSON: the text ends in a number at byte" },
        { "[1,2 ", "not JSON: an array is not closed at byte" },
        { "{} x", "not JSON: more text after the end at byte" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString problem = RecordJson::Read(c.text).problem;
        EXPECT_TRUE(problem.startsWith(QLatin1String(c.said))) << problem.toStdString();
    }
}

// A folder that cannot be made (its parent is a file): nothing is written, and that is said.
// (Made so rather than by permissions, which do not stop the super-user the tests may run as.)
TEST_F(RecordFileTest, FolderThatCannotBeWritten)
{
    WriteAll(m_dir.filePath(QStringLiteral("data")), "a file, not a folder");
    const TRecordFile file(Folder());
    const TRecordFile::TResult result = file.Update([](TRecord& record) {
        record.Add({ kClassic, TOutcome::Won });
    });
    EXPECT_FALSE(result.writeError.isEmpty());
    EXPECT_TRUE(result.found.Empty());
    EXPECT_EQ(ReadAll(m_dir.filePath(QStringLiteral("data"))), "a file, not a folder");
}

} // namespace
