#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/theme_maker/theme_description.h"

namespace quill::tools {

// Writes a theme's content-bundle source folder (docs/bundles.md): its drawn sprites under
// sprites/, its music and ambience under audio/, its theme record `<name>.json`, its scene content
// `scene.template.json` (the room's skin images, the free-spin effects and the scene manager
// holding the record) and, last, the `bundle.json` that lists them for the packer. The same
// description always gives the same files. With a bonus-game template file, the folder carries a
// copy of it as `<name>_bonus_game` and the record names it as the theme's bonus game; with a
// spin-progress bar template, likewise as `<name>_progress_bar`, the theme's bar. The error text
// when a file could not be read or written.
std::optional<std::string> WriteThemeFolder(const ThemeDescription& theme, const std::filesystem::path& folder,
                                            const std::optional<std::filesystem::path>& bonusGameTemplate = std::nullopt,
                                            const std::optional<std::filesystem::path>& progressBarTemplate = std::nullopt);

}  // namespace quill::tools
