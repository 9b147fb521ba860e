#pragma once

#include <filesystem>

namespace quill::storage {

// The two folders the game knows: where it keeps what it writes (persistent) and where the
// read-only defaults shipped with the app live (application). Both can be set, for example by
// tests that point them at a temporary folder; until then they have these defaults:
// - persistent: $XDG_DATA_HOME/quillamor, else $HOME/.local/share/quillamor, else
//   ./quillamor-data when neither variable is set. It is not created here; writers create it.
// - application: a "content" folder next to the executable when there is one (an installed
//   game), else the source tree's content/ folder (the build, tests and scripts/run.sh).
// Safe to use from any thread.
class DataFolders {
public:
    static std::filesystem::path Persistent();
    static void SetPersistent(std::filesystem::path folder);
    static std::filesystem::path Application();
    static void SetApplication(std::filesystem::path folder);

    static std::filesystem::path DefaultPersistent();
    static std::filesystem::path DefaultApplication();
};

}  // namespace quill::storage
