/*
 * Works out the persistent and application folders on demand. Each sits in its own SettableFolder,
 * which runs a default function on the first Get() unless Set() came earlier, then keeps the
 * answer, so later changes to the environment have no effect. The DataFolders methods only forward
 * to these two globals.
 */
#include "platform/storage/data_folders.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace quill::storage {
namespace {

// A folder that takes its default on first use unless it was set before.
class SettableFolder {
public:
    // Being constexpr, this allows the constinit globals below, so other static initialisers can
    // already use them; it stores only the function pointer and looks up no folder yet.
    constexpr explicit SettableFolder(std::filesystem::path (*makeDefault)()) : _makeDefault(makeDefault) {}

    std::filesystem::path Get() {
        std::lock_guard lock(_mutex);
        // Runs under the lock, which is not recursive, so a default function must not ask the same
        // holder for its folder.
        if (!_folder) _folder = _makeDefault();
        return *_folder;
    }

    void Set(std::filesystem::path folder) {
        std::lock_guard lock(_mutex);
        _folder = std::move(folder);
    }

private:
    std::mutex _mutex;
    std::optional<std::filesystem::path> _folder;
    std::filesystem::path (*_makeDefault)();
};

constinit SettableFolder g_persistent(DataFolders::DefaultPersistent);
constinit SettableFolder g_application(DataFolders::DefaultApplication);

// A variable set to an empty text counts as unset.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path DataFolders::DefaultPersistent() {
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "quillamor";
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "quillamor";
    return std::filesystem::path("quillamor-data");
}

std::filesystem::path DataFolders::DefaultApplication() {
    std::error_code error;
    // For an executable at /opt/game/quill this looks for /opt/game/content; the error argument
    // makes a failed check fall through instead of throwing.
    if (auto exe = ExecutableFolder(); !exe.empty() && std::filesystem::is_directory(exe / "content", error)) {
        return exe / "content";
    }
    return std::filesystem::path(QUILL_SOURCE_CONTENT_DIR);
}

std::filesystem::path DataFolders::Persistent() { return g_persistent.Get(); }
void DataFolders::SetPersistent(std::filesystem::path folder) { g_persistent.Set(std::move(folder)); }
std::filesystem::path DataFolders::Application() { return g_application.Get(); }
void DataFolders::SetApplication(std::filesystem::path folder) { g_application.Set(std::move(folder)); }

}  // namespace quill::storage
