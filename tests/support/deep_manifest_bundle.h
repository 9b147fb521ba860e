#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/bundle_writer.h"
#include "platform/bundles/crc32.h"
#include "tests/support/deep_json.h"

namespace quill::testing {

// A content bundle of one JSON asset whose checksums all hold but whose manifest nests `depth`
// arrays deep inside the asset's properties: what a damaged or hostile download may look like.
inline std::vector<uint8_t> DeepManifestBundle(std::string_view name, std::string_view payload, size_t depth) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
    const std::string manifest = R"({"assets":[{"crc32":)" + std::to_string(bundles::Crc32(bytes)) + R"(,"name":")" +
                                 std::string(name) + R"(","offset":0,"properties":{"deep":)" + NestedArrays(depth) +
                                 R"(},"size":)" + std::to_string(payload.size()) + R"(,"type":"json"}]})";
    return bundles::AssembleBundle(manifest, bytes);
}

}  // namespace quill::testing
