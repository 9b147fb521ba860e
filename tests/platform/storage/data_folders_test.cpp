/*
 * Checks how the default persistent and application folders are chosen, and that folders set by
 * hand are handed back as given. Both the environment and the chosen folders are shared by the
 * whole process, so the first case changes variables through a scoped guard and the last one puts
 * the earlier folders back for whatever runs next.
 */
#include "platform/storage/data_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using quill::storage::DataFolders;

// Sets an environment variable for the scope, then restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied before the variable changes, because the pointer from getenv may
        // not outlive setenv. An unset variable leaves _old empty, which the destructor turns back
        // into unsetenv.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    // Kept as a bare pointer, so the name must outlive the guard; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolders, PersistentDefaultFollowsTheUsersDataHome) {
    const struct {
        const char* xdg;
        const char* home;
        std::string_view expected;
    } cases[] = {
        {"/data/home", "/home/ann", "/data/home/quillamor"},
        {"", "/home/ann", "/home/ann/.local/share/quillamor"},
        {nullptr, "/home/ann", "/home/ann/.local/share/quillamor"},
        {nullptr, nullptr, "quillamor-data"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(DataFolders::DefaultPersistent(), std::filesystem::path(c.expected));
    }
}

TEST(DataFolders, ApplicationDefaultPrefersContentNextToTheExecutable) {
    EXPECT_EQ(DataFolders::DefaultApplication(), std::filesystem::path(QUILL_SOURCE_DIR) / "content");
    const auto installed = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    // The first check expects no such folder yet; once it exists, it wins over the source tree.
    std::filesystem::create_directory(installed);
    EXPECT_EQ(DataFolders::DefaultApplication(), installed);
    std::filesystem::remove(installed);
}

TEST(DataFolders, SetFoldersAreKept) {
    const auto persistent = DataFolders::Persistent();
    const auto application = DataFolders::Application();
    DataFolders::SetPersistent("/tmp/p");
    DataFolders::SetApplication("/tmp/a");
    EXPECT_EQ(DataFolders::Persistent(), "/tmp/p");
    EXPECT_EQ(DataFolders::Application(), "/tmp/a");
    DataFolders::SetPersistent(persistent);
    DataFolders::SetApplication(application);
}

}  // namespace
