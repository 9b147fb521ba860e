#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace quill::bundles {

// Parses an asset's bytes as JSON text, refusing text that does not parse or nests deeper than
// kMaxJsonDepth (readers of the tree recurse over it).
std::optional<nlohmann::json> ParseJsonPayload(std::span<const uint8_t> bytes, std::string* error);

// Whether no array or object in `value` lies deeper than `limit` levels.
bool NestsWithin(const nlohmann::json& value, int limit);

}  // namespace quill::bundles
