/*
 * Checks WriteFileAtomically and ReadSmallFile against the real file system. Each test gets its
 * own temporary folder from the fixture, writes there, provokes a failure where it needs one, then
 * reads the target back and counts the folder's entries. The count is what shows a leftover
 * temporary file, so a test must account for everything it puts in the folder itself.
 */
#include "GameRecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of its own under the system's temporary one, removed at the end.
class GameRecordFile : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "game-record-XXXXXX").string();
        // mkdtemp overwrites the six X's in the string it is given, so the pattern has to be
        // writable and m_folder is set only afterwards, from the final name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // Removing entries needs write permission on the folder, so a test that ended with it
        // read-only would otherwise make remove_all fail.
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    std::size_t FilesIn() const
    {
        // Counts direct entries only, folders included: a folder with one file inside it counts as
        // 1.
        return std::size_t(std::distance(fs::directory_iterator(m_folder), {}));
    }

    fs::path m_folder;
};

TEST_F(GameRecordFile, WrittenIsReadBackAndReplacedWhole)
{
    const std::string path = Path("game.txt");
    WriteFileAtomically(path, "first");
    EXPECT_EQ(ReadSmallFile(path, 100), "first");
    WriteFileAtomically(path, "second, longer");
    EXPECT_EQ(ReadSmallFile(path, 100), "second, longer");
    EXPECT_EQ(FilesIn(), 1u) << "no temporary file is left behind";
}

// The rename fails when a folder stands at the path: the temporary file is written and removed.
TEST_F(GameRecordFile, AFailedRenameLeavesWhatStoodThereAndNoTemporary)
{
    const fs::path folder = m_folder / "game.txt";
    fs::create_directory(folder);
    std::ofstream(folder / "inside") << "kept";
    EXPECT_THROW(WriteFileAtomically(folder.string(), "lost"), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ReadSmallFile((folder / "inside").string(), 100), "kept");
    EXPECT_EQ(FilesIn(), 1u);
}

TEST_F(GameRecordFile, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    const std::string path = Path("game.txt");
    WriteFileAtomically(path, "kept");
    // Without the write bit no entry can be created, renamed or removed here, yet the existing
    // file can still be opened.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(WriteFileAtomically(path, "lost"), std::runtime_error);
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_EQ(ReadSmallFile(path, 100), "kept");
    EXPECT_EQ(FilesIn(), 1u);
    // A folder that is not there: nothing written anywhere.
    EXPECT_THROW(WriteFileAtomically(Path("none/game.txt"), "x"), std::runtime_error);
}

TEST_F(GameRecordFile, OnlyARegularFileWithinTheLimitIsRead)
{
    const std::string path = Path("game.txt");
    WriteFileAtomically(path, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
    EXPECT_EQ(ReadSmallFile(path, 100).size(), 100u);
    EXPECT_THROW(ReadSmallFile(path, 99), std::runtime_error);
    EXPECT_THROW(ReadSmallFile(Path("missing.txt"), 100), std::runtime_error);
    EXPECT_THROW(ReadSmallFile(m_folder.string(), 100), std::runtime_error);
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(ReadSmallFile(fifo, 100), std::runtime_error) << "a pipe is never waited on";
    // A device that reads as empty is within any size limit, so this refusal has to come from the
    // kind of file.
    EXPECT_THROW(ReadSmallFile("/dev/null", 100), std::runtime_error);
}

} // namespace
