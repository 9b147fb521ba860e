#include "platform/sdk/local_device.h"

#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"

namespace {

using quill::engine::ConsoleCapture;
using quill::sdk::DeviceType;
using quill::sdk::LocalDevice;
using quill::storage::ReadTextFile;
using quill::storage::WriteFileAtomic;
using quill::testing::FilePermissions;
using quill::testing::TempFolder;

TEST(LocalDevice, IdentifierIsMadeOnceAndKeptOwnerOnly) {
    TempFolder folder;
    ConsoleCapture console;
    const std::string first = LocalDevice(folder.Path()).UniqueIdentifier();
    // A second device object on the same folder, standing for a later run: it has to find the
    // identifier the first one stored.
    const std::string second = LocalDevice(folder.Path()).UniqueIdentifier();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    const auto file = folder / LocalDevice::kIdentifierFile;
    EXPECT_EQ(ReadTextFile(file).value(), first);
    // Octal 0600 means the owner may read and write, and nobody else has access.
    EXPECT_EQ(FilePermissions(file), 0600u);

    TempFolder other;
    EXPECT_NE(LocalDevice(other.Path()).UniqueIdentifier(), first);
    EXPECT_FALSE(console.Contains(first)) << "the identifier is a credential";
}

TEST(LocalDevice, KeptIdentifierReadableByOthersIsRestricted) {
    TempFolder folder;
    const auto file = folder / LocalDevice::kIdentifierFile;
    const std::string kept = "0123456789abcdef0123456789abcdef";
    // The trailing newline is accepted in the file but isn't part of the identifier returned.
    ASSERT_TRUE(WriteFileAtomic(file, kept + "\n"));
    ConsoleCapture console;
    EXPECT_EQ(LocalDevice(folder.Path()).UniqueIdentifier(), kept);
    EXPECT_EQ(FilePermissions(file), 0600u);
    EXPECT_TRUE(console.Contains("now owner-only"));
    EXPECT_FALSE(console.Contains(kept));
}

TEST(LocalDevice, DamagedIdentifierFileIsReplacedAndKeptAside) {
    TempFolder folder;
    const auto file = folder / LocalDevice::kIdentifierFile;
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("not an id\n")));
    ConsoleCapture console;
    const std::string made = LocalDevice(folder.Path()).UniqueIdentifier();
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(ReadTextFile(file).value(), made);
    // The damaged content is kept under another name, byte for byte, including its newline.
    EXPECT_EQ(ReadTextFile(folder / "device_id.corrupt").value(), "not an id\n");
    EXPECT_TRUE(console.Contains("is not an identifier"));
}

TEST(LocalDevice, FolderThatCannotBeWrittenStillGivesAnIdentifier) {
    TempFolder folder;
    // Uses a regular file where the folder should be. Nothing can be created beneath it, even by a
    // user whom permission bits wouldn't stop.
    ASSERT_TRUE(WriteFileAtomic(folder / "occupied", std::string_view("a file, not a folder")));
    ConsoleCapture console;
    EXPECT_EQ(LocalDevice(folder / "occupied").UniqueIdentifier().size(), 32u);
    EXPECT_TRUE(console.Contains("Device identifier not kept"));
}

TEST(LocalDevice, OpensOnlyAbsoluteWebURLs) {
    TempFolder folder;
    LocalDevice device(folder.Path());
    ConsoleCapture console;
    for (std::string_view url : {"https://example.com/terms?lang=en", "HTTP://Example.com", "http://host:8080"}) {
        EXPECT_TRUE(device.OpenURL(url)) << url;
        EXPECT_EQ(device.LastOpenedURL(), std::string(url));
    }
    for (std::string_view url : {"ftp://example.com", "javascript:alert(1)", "file:///etc/passwd", "https://",
                                 "https:///path", "http://:80", "example.com", "", "https://exa mple.com",
                                 "https://host\n/x", "//example.com", "httpx://example.com"}) {
        EXPECT_FALSE(device.OpenURL(url)) << url;
    }
    // Refused URLs leave the last accepted one in place, and each of the twelve is logged once.
    EXPECT_EQ(device.LastOpenedURL(), "http://host:8080");
    EXPECT_EQ(console.Count("Open URL refused"), 12u);
    EXPECT_TRUE(console.Contains("https://host?/x")) << "control characters are not written to the log";
}

TEST(LocalDevice, QuitAndScreenSleepAreRecorded) {
    TempFolder folder;
    LocalDevice device(folder.Path());
    ConsoleCapture console;
    EXPECT_FALSE(device.QuitRequested());
    EXPECT_FALSE(device.NeverSleep());
    device.SetNeverSleep(true);
    EXPECT_TRUE(device.NeverSleep());
    device.Quit();
    // A repeated request keeps the flag set without logging a second message.
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
    EXPECT_EQ(console.Count("Application quit requested"), 1u);
}

TEST(LocalDevice, DescribesThisMachine) {
    TempFolder folder;
    const LocalDevice device(folder.Path());
    const auto& info = device.Info();
    EXPECT_EQ(info.type, DeviceType::Desktop);
    EXPECT_FALSE(info.model.empty());
    // rfind with position 0 can only match at the start, so this tests for the prefix "Linux" and
    // expects the tests to run there.
    EXPECT_EQ(info.operatingSystem.rfind("Linux", 0), 0u) << info.operatingSystem;
    EXPECT_FALSE(info.processorType.empty());
    EXPECT_GE(info.processorCount, 1);
    EXPECT_GT(info.systemMemoryMB, 0);
}

}  // namespace
