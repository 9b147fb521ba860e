// quill_make_theme <theme folder> <bundle source folder> [<bonus-game template>]: draws and writes
// a casino theme's sprites, tones, record and scene content from the folder's theme.json, with the
// bonus game when one is given, ready for quill_pack.
#include <cstdio>
#include <filesystem>
#include <optional>

#include "tools/theme_maker/theme_description.h"
#include "tools/theme_maker/theme_folder.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: quill_make_theme <theme folder> <bundle source folder> [<bonus-game template>]\n");
        return 2;
    }
    auto theme = quill::tools::ThemeDescription::Read(argv[1]);
    if (!theme.ok()) {
        std::fprintf(stderr, "quill_make_theme: %s\n", theme.error().c_str());
        return 1;
    }
    std::optional<std::filesystem::path> bonusGame;
    if (argc == 4) bonusGame = argv[3];
    if (auto failed = quill::tools::WriteThemeFolder(theme.value(), argv[2], bonusGame)) {
        std::fprintf(stderr, "quill_make_theme: %s\n", failed->c_str());
        return 1;
    }
    std::printf("quill_make_theme: %s\n", argv[2]);
    return 0;
}
