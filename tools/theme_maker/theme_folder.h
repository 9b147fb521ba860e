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
// description always gives the same files. The error text when a file could not be written.
std::optional<std::string> WriteThemeFolder(const ThemeDescription& theme, const std::filesystem::path& folder);

}  // namespace quill::tools
