#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill::tools {

// A bundle built from a source folder whose "bundle.json" lists the assets in bundle order:
//
//   {"assets": [
//     {"name": "gameconfig", "type": "json", "source": "gameconfig.json"},
//     {"name": "scene", "type": "template", "source": "scene.template.json"},
//     {"name": "readme", "type": "text", "source": "readme.txt"},
//     {"name": "blob", "type": "bytes", "source": "blob.bin"},
//     {"name": "icon", "type": "sprite", "source": "icon.png"},
//     {"name": "tile", "type": "sprite", "source": "tile.rgba", "width": 4, "height": 4},
//     {"name": "bgm", "type": "clip", "length": 42.5},
//     {"name": "beep", "type": "clip", "source": "beep.pcm", "sampleRate": 8000, "channels": 1}]}
//
// Sources are paths inside the folder. JSON and templates are checked and written compactly;
// a PNG keeps its bytes and gives its size; raw RGBA needs width and height; a clip has either
// a length or 16-bit little-endian samples whose length it takes. Every asset is decoded as the
// reader would before it is written, so a bundle that packs also loads.
struct PackResult {
    std::vector<uint8_t> bytes;  // the bundle file; empty on failure
    std::string error;           // why the folder can't be packed
};

PackResult PackFolder(const std::filesystem::path& folder);

// Writes the file through a temporary beside it, so a failed write leaves no half bundle; the
// reason it failed, or nullopt.
std::optional<std::string> WriteBundleFile(const std::vector<uint8_t>& bytes, const std::filesystem::path& path);

}  // namespace quill::tools
