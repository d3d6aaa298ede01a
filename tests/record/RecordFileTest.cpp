// The record file: its text read back strictly, and the file in a real temporary folder written
// whole, under its lock, with a damaged one set aside and kept.
#include "RecordFile.h"
#include "RecordJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST_F(RecordFileTest, FileThatCannotBeReadIsSetAside)
{
    const TRecordFile file(Folder());
    // A folder where the file should be: it exists but reads as no file does.
    ASSERT_TRUE(QDir().mkpath(file.Path()));
    const TRecordFile::TResult result = file.Update([](TRecord&) {});
    EXPECT_TRUE(result.damage.startsWith(QLatin1String("cannot be read")))
        << result.damage.toStdString();
    EXPECT_TRUE(QFileInfo(result.keptAs).isDir());
    EXPECT_TRUE(QFileInfo(file.Path()).isFile());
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
