#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/json.h"

namespace quill::bundles {

// How deep an entry's properties may nest, counting the properties object: the manifest's own
// levels (the document, "assets", the entry) come first within data::kMaxJsonDepth.
inline constexpr int kMaxPropertiesDepth = data::kMaxJsonDepth - 3;

// One named asset of a bundle. The manifest is the JSON text
//   {"assets":[{"crc32":N,"name":"...","offset":N,"properties":{...},"size":N,"type":"..."}, ...]}
// with members in that (sorted) order; `properties` carries what a type needs besides its bytes
// (a sprite's width and height, a clip's length).
struct AssetEntry {
    std::string name;
    std::string type;
    uint64_t offset = 0;  // from the start of the payload area
    uint64_t size = 0;
    uint32_t crc32 = 0;
    nlohmann::json properties = nlohmann::json::object();
};

// Asset names: 1 to kMaxNameBytes bytes of UTF-8 without control characters. Type tags: 1 to
// kMaxTypeBytes of [a-z0-9._-]. Each returns the reason a text is refused, or nullopt.
std::optional<std::string> CheckAssetName(std::string_view name);
std::optional<std::string> CheckTypeTag(std::string_view type);

// Asset names are looked up ignoring ASCII case, so a bundle may not hold two names that differ
// only in case.
class NameIndex {
public:
    bool Insert(std::string_view name, size_t index);  // false when the name is taken
    std::optional<size_t> Find(std::string_view name) const;

private:
    std::unordered_map<std::string, size_t> _byFoldedName;
};

struct ParsedManifest {
    std::vector<AssetEntry> entries;
    std::string error;  // empty when the manifest is sound
};

// Reads a manifest whose payload area holds `payloadSize` bytes; every entry must lie inside it.
// A manifest larger than kMaxManifestBytes, or nesting deeper than data::kMaxJsonDepth, is refused.
ParsedManifest ParseManifest(std::string_view text, uint64_t payloadSize);
// The manifest text; texts that are not UTF-8 are written with replacement characters.
std::string WriteManifest(const std::vector<AssetEntry>& entries);
// What one entry adds to the manifest text.
size_t ManifestBytes(const AssetEntry& entry);

}  // namespace quill::bundles
