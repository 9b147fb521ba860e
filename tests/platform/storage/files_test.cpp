/*
 * Exercises reading, atomic writing, existence checks and removal against real files in a
 * temporary folder. After writes it also lists the folder, so a leftover temporary file shows up
 * as an extra entry. Two cases force a write to fail, one while the data is written and one when
 * the target cannot be replaced, and then require the earlier file to be unchanged.
 */
#include "platform/storage/files.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

using quill::storage::FileAccess;
using quill::storage::FileExists;
using quill::storage::ReadBinaryFile;
using quill::storage::ReadTextFile;
using quill::storage::RemoveFile;
using quill::storage::WriteFileAtomic;
using quill::testing::FilePermissions;
using quill::testing::TempFolder;

TEST(Files, WriteReadAndReplace) {
    TempFolder folder;
    const auto file = folder / "state.txt";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("first")));
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("second, longer")));
    EXPECT_EQ(ReadTextFile(file).value(), "second, longer");
    // The second write replaced the first under the same name, and nothing else may remain beside
    // it.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"state.txt"});
    EXPECT_EQ(FilePermissions(file), 0644u);

    // Zero bytes in the middle of nowhere special, a newline and 0xff catch a reader that stops at
    // a terminator or translates text.
    const std::vector<uint8_t> bytes = {0, 1, 0xff, '\n', 0};
    const auto binary = folder / "blob.bin";
    ASSERT_TRUE(WriteFileAtomic(binary, std::span<const uint8_t>(bytes), FileAccess::OwnerOnly));
    EXPECT_EQ(ReadBinaryFile(binary).value(), bytes);
    EXPECT_EQ(FilePermissions(binary), 0600u);
}

TEST(Files, ReadsFilesThatReportNoSize) {
    // Files under /proc report a size of 0, so a reader that trusted the size would return an
    // empty string here.
    auto text = ReadTextFile("/proc/self/status");
    ASSERT_TRUE(text) << text.error();
    EXPECT_NE(text->find("Name:"), std::string::npos);
}

TEST(Files, FailuresAreReportedWithTheFile) {
    TempFolder folder;
    const auto missing = folder / "missing.txt";
    auto read = ReadTextFile(missing);
    EXPECT_FALSE(read);
    EXPECT_NE(read.error().find(missing.string()), std::string::npos) << read.error();
    // A folder is refused as a file: it cannot be read, and FileExists is false for it although
    // the path exists.
    EXPECT_FALSE(ReadBinaryFile(folder.Path()));
    EXPECT_FALSE(FileExists(missing));
    EXPECT_FALSE(FileExists(folder.Path()));
    // The write does not create missing parent folders; a caller has to do that first.
    EXPECT_FALSE(WriteFileAtomic(folder / "no-such-folder" / "x.txt", std::string_view("x")));
    EXPECT_TRUE(RemoveFile(missing)) << "removing what is not there succeeds";
}

TEST(Files, RemoveDeletesTheFile) {
    TempFolder folder;
    const auto file = folder / "a.txt";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("a")));
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(RemoveFile(file));
    EXPECT_FALSE(FileExists(file));
}

// A failed write leaves the old contents whole and no temporary file behind.
void ExpectUntouched(const TempFolder& folder, const std::filesystem::path& file, std::string_view contents) {
    EXPECT_EQ(ReadTextFile(file).value(), contents);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{file.filename().string()});
}

TEST(Files, FailedWriteKeepsTheOldFileWhole) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("old contents")));

    // The disk refuses the write part-way (a file size limit stands in for a full disk).
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again. At 4 bytes the 28-byte text
    // cannot fit, and with SIGXFSZ ignored the write returns an error instead of ending the
    // process.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto status = WriteFileAtomic(file, std::string_view("new contents that do not fit"));
    // Restored before the checks, since the limit covers every file this process writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("cannot write"), std::string::npos) << status.error();
    ExpectUntouched(folder, file, "old contents");
}

TEST(Files, FailedRenameLeavesNoTemporary) {
    TempFolder folder;
    const auto file = folder / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("kept")));
    // A file cannot be renamed over a folder, so this write has to fail at its target.
    std::filesystem::create_directory(folder / "target");
    std::filesystem::create_directory(folder / "target" / "child");
    const auto status = WriteFileAtomic(folder / "target", std::string_view("x"));
    EXPECT_FALSE(status);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "target" / "child"));
    // Removed first because ExpectUntouched accepts a single entry, so a stray temporary file
    // would still be noticed.
    std::filesystem::remove_all(folder / "target");
    ExpectUntouched(folder, file, "kept");
}

}  // namespace
