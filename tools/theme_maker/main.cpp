// quill_make_theme <theme folder> <bundle source folder> [--bonus-game <template>]
// [--progress-bar <template>]: draws and writes a casino theme's sprites, tones, record and scene
// content from the folder's theme.json, carrying the bonus game and the spin-progress bar when
// they are given, ready for quill_pack.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "tools/theme_maker/theme_description.h"
#include "tools/theme_maker/theme_folder.h"

namespace {

struct Carried {
    std::optional<std::filesystem::path> bonusGame;
    std::optional<std::filesystem::path> progressBar;
};

// The options after the two folders, each a flag and its file; false on anything else.
bool ReadCarried(int argc, char** argv, Carried& carried) {
    for (int i = 3; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string_view flag = argv[i];
        if (flag == "--bonus-game") {
            carried.bonusGame = argv[i + 1];
        } else if (flag == "--progress-bar") {
            carried.progressBar = argv[i + 1];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Carried carried;
    if (argc < 3 || !ReadCarried(argc, argv, carried)) {
        std::fprintf(stderr,
                     "usage: quill_make_theme <theme folder> <bundle source folder> [--bonus-game <template>] "
                     "[--progress-bar <template>]\n");
        return 2;
    }
    auto theme = quill::tools::ThemeDescription::Read(argv[1]);
    if (!theme.ok()) {
        std::fprintf(stderr, "quill_make_theme: %s\n", theme.error().c_str());
        return 1;
    }
    if (auto failed = quill::tools::WriteThemeFolder(theme.value(), argv[2], carried.bonusGame, carried.progressBar)) {
        std::fprintf(stderr, "quill_make_theme: %s\n", failed->c_str());
        return 1;
    }
    std::printf("quill_make_theme: %s\n", argv[2]);
    return 0;
}
