#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/bundles/asset_decoders.h"

namespace quill::bundles {

// A template that travels in a bundle must be a well-formed object tree (platform/engine/template.h)
// before the engine builds it: every node an object whose "name" is a text, "active" a boolean,
// "transform" an object, "components" an array of objects with a text "type" and object
// "fields", and "children" an array of nodes. Its fields may not hold kept references ({"keep":
// ...}), which point at live objects outside the tree: a bundle reaches only its own tree.
// Returns the first reason the tree is refused, or nullopt. The tree comes from the JSON parser,
// so the check's recursion is bounded by data::kMaxJsonDepth.
std::optional<std::string> CheckBundledTemplate(const nlohmann::json& tree);

// Tag asset_types::kTemplate: JSON text -> engine::Template.
Decoded DecodeTemplate(const AssetEntry& entry, std::span<const uint8_t> bytes);

}  // namespace quill::bundles
