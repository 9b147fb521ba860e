#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/bundles/bundle_format.h"
#include "platform/bundles/manifest.h"

namespace quill::bundles {

// Builds a bundle file in memory. The bytes depend only on what was added and in which order.
class BundleWriter {
public:
    // The reason the asset is refused (a bad name or tag, a name already taken ignoring case,
    // properties nesting past kMaxPropertiesDepth, the bundle or its manifest growing past their
    // limits), or nullopt.
    std::optional<std::string> Add(std::string name, std::string type, nlohmann::json properties, std::span<const uint8_t> bytes);
    std::vector<uint8_t> Finish() const;

private:
    std::vector<AssetEntry> _entries;
    NameIndex _names;
    std::vector<uint8_t> _payload;
    size_t _manifestBytes = 13;  // the text around the entries: {"assets":[]}
};

// Header, manifest text and payload area as the file holds them.
std::vector<uint8_t> AssembleBundle(std::string_view manifest, std::span<const uint8_t> payload,
                                    uint32_t version = kFormatVersion);

}  // namespace quill::bundles
