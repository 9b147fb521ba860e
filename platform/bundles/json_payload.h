#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/data/json.h"

namespace quill::bundles {

// Parses an asset's bytes as JSON text (fractions as doubles), refusing text that does not parse
// or nests deeper than data::kMaxJsonDepth.
std::optional<data::Json> ParseJsonPayload(std::span<const uint8_t> bytes, std::string* error);

}  // namespace quill::bundles
