// The layer every kept file goes through, on real files in a temporary folder: what stands in a
// file's place, how much is read, and writes that fail half-way (a file size limit everywhere, a
// really full tmpfs where one can be mounted) leaving the old file whole.
#include "KeptFile.h"
#include "ChildProcess.h"
#include "UserDataHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kLimit = 16;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class KeptFileTest : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }
    QTemporaryDir m_dir;
};

// What may stand where the file should be, and what a read makes of it. None of them is opened
// for what it holds: a FIFO would block here until a writer came (and the test time out), a link
// to /dev/zero would read for ever.
TEST_F(KeptFileTest, ReadsOnlyARegularFileAndAtMostItsLimit)
{
    ASSERT_TRUE(WriteAll(Path("plain"), "a kept file"));
    ASSERT_TRUE(WriteAll(Path("full"), QByteArray(kLimit, 'x')));
    ASSERT_TRUE(WriteAll(Path("over"), QByteArray(kLimit + 1, 'x')));
    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero")));
    ASSERT_TRUE(QFile::link(Path("plain"), Path("link")));
    ASSERT_TRUE(QFile::link(Path("gone"), Path("dangling")));
    const struct
    {
        const char* name;
        bool exists;
        TKeptFile::TFault fault;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        { "missing", false, TKeptFile::TFault::None, {}, "" },
        { "plain", true, TKeptFile::TFault::None, "a kept file", "" },
        { "full", true, TKeptFile::TFault::None, QByteArray(kLimit, 'x'), "" },
        { "over", true, TKeptFile::TFault::TooLarge, {}, "too large" },
        { "folder", true, TKeptFile::TFault::NotRegular, {}, "a folder" },
        { "fifo", true, TKeptFile::TFault::NotRegular, {}, "a FIFO" },
        { "zero", true, TKeptFile::TFault::NotRegular, {}, "a character device" },
        { "link", true, TKeptFile::TFault::None, "a kept file", "" },
        { "dangling", false, TKeptFile::TFault::None, {}, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TKeptFile::TRead read = TKeptFile(Path(c.name), kLimit).Read();
        EXPECT_EQ(read.exists, c.exists);
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_TRUE(read.why.contains(QLatin1String(c.said))) << read.why.toStdString();
    }
}

TEST_F(KeptFileTest, WriteReplacesTheFileWholeAndFollowsALink)
{
    const TKeptFile kept(Path("kept"), kLimit);
    ASSERT_TRUE(kept.Write("first").Ok());
    ASSERT_TRUE(kept.Write("second").Ok());
    EXPECT_EQ(ReadAll(kept.Path()), "second");
    EXPECT_EQ(Entries(), QStringList { QStringLiteral("kept") }) << "no temporary file is left";

    // A link to a regular file: the file it names is replaced, and the link stays a link.
    ASSERT_TRUE(QFile::link(kept.Path(), Path("link")));
    ASSERT_TRUE(TKeptFile(Path("link"), kLimit).Write("third").Ok());
    EXPECT_EQ(ReadAll(kept.Path()), "third");
    EXPECT_TRUE(QFileInfo(Path("link")).isSymLink());
}

TEST_F(KeptFileTest, WriteRefusesWhatIsNotARegularFile)
{
    ASSERT_TRUE(QDir().mkpath(Path("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    for (const char* name : { "folder", "fifo" }) {
        SCOPED_TRACE(name);
        const TKeptFile::TWritten written = TKeptFile(Path(name), kLimit).Write("bytes");
        EXPECT_EQ(written.fault, TKeptFile::TFault::NotRegular);
        EXPECT_FALSE(written.why.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    struct stat status
    { };
    ASSERT_EQ(::stat(QFile::encodeName(Path("fifo")).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A write that fails part-way, in a child process that then ends: the old file stays byte for
// byte, no temporary file is left, and the fault is a full disk. Child exit codes: 1 the write
// was said to succeed, 2 the wrong fault, 3 the old file changed, 4 a temporary file was left.
int WriteIntoAFullDisk(const QString& folder, qsizetype otherFiles = 0)
{
    const QString path = QDir(folder).filePath(QStringLiteral("kept"));
    if (!WriteAll(path, "the old file"))
        return 10;
    const TKeptFile::TWritten written = TKeptFile(path, 1 << 20).Write(QByteArray(409, 'n'));
    if (written.Ok())
        return 1;
    if (written.fault != TKeptFile::TFault::DiskFull || written.why.isEmpty())
        return 2;
    if (ReadAll(path) != "the old file")
        return 3;
    if (QDir(folder).entryList(QDir::Files | QDir::Hidden).size() != 1 + otherFiles)
        return 4;
    return 0;
}

TEST_F(KeptFileTest, AWriteCutShortByAFileSizeLimitKeepsTheOldFile)
{
    const QString folder = m_dir.path();
    const int status = ChildProcess::Run([&folder] {
        // Past the limit a write fails with EFBIG instead of the signal that would end the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 64, 64 };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 11;
        return WriteIntoAFullDisk(folder);
    });
    EXPECT_EQ(status, 0);
}

TEST_F(KeptFileTest, AWriteOntoAFullTmpfsKeepsTheOldFile)
{
    const QString folder = Path("small");
    ASSERT_TRUE(QDir().mkpath(folder));
    const int status = ChildProcess::Run([&folder] {
        if (!ChildProcess::MountSmallTmpfs(QFile::encodeName(folder).constData(), 32 * 1024))
            return ChildProcess::kSkipped;
        // Most of the disk taken by another file, one page or so left.
        QFile filler(QDir(folder).filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return 12;
        while (filler.write(QByteArray(1024, 'f')) == 1024) { }
        filler.close();
        if (!QFile::resize(filler.fileName(), filler.size() - 4096))
            return 13;
        return WriteIntoAFullDisk(folder, 1);
    });
    if (status == ChildProcess::kSkipped)
        GTEST_SKIP() << "no tmpfs can be mounted here; the file size limit's test stands for it";
    EXPECT_EQ(status, 0);
}

// The file may not be read by this user (the super-user drops to "nobody" first, since nothing
// stops it otherwise): a fault of its own kind, not a damaged file.
TEST_F(KeptFileTest, AFileThatMayNotBeReadIsSaidSo)
{
    const QString path = Path("secret");
    ASSERT_TRUE(WriteAll(path, "not for everyone"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    const int status = ChildProcess::Run([&path] {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return ChildProcess::kSkipped;
        const TKeptFile::TRead read = TKeptFile(path, kLimit).Read();
        return read.exists && read.fault == TKeptFile::TFault::NoPermission
                && read.why.contains(QLatin1String("ermission"))
            ? 0
            : 1;
    });
    if (status == ChildProcess::kSkipped)
        GTEST_SKIP() << "the super-user could not become another user here";
    EXPECT_EQ(status, 0);
}

// By the freedesktop.org base directory rules a relative XDG_DATA_HOME is invalid and ignored.
TEST(UserDataHome, FollowsAnAbsoluteXdgDataHomeAndIgnoresARelativeOne)
{
    const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
    const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("HOME", "/home/someone");
    const struct
    {
        const char* variable; // null: unset
        const char* folder;
    } cases[] = {
        { "/data/home", "/data/home" },
        { "/data/home/", "/data/home" },
        { "relative/data", "/home/someone/.local/share" },
        { "./data", "/home/someone/.local/share" },
        { "", "/home/someone/.local/share" },
        { nullptr, "/home/someone/.local/share" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "(unset)");
        if (c.variable)
            qputenv("XDG_DATA_HOME", c.variable);
        else
            qunsetenv("XDG_DATA_HOME");
        EXPECT_EQ(UserDataHome().toStdString(), c.folder);
    }
    qputenv("HOME", home);
    if (hadData)
        qputenv("XDG_DATA_HOME", data);
    else
        qunsetenv("XDG_DATA_HOME");
}

} // namespace
