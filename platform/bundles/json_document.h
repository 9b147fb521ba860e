#pragma once

#include <nlohmann/json.hpp>

#include "platform/bundles/asset_decoders.h"

namespace quill::bundles {

// A configuration record kept as a JSON document; the game's configuration classes read their
// fields from it (asset references in it are asset names of the same bundle).
class JsonDocument : public engine::Asset {
public:
    JsonDocument(std::string name, nlohmann::json root) : Asset(std::move(name)), _root(std::move(root)) {}
    const nlohmann::json& root() const { return _root; }

private:
    nlohmann::json _root;
};

// Tag asset_types::kJson: JSON text -> JsonDocument.
Decoded DecodeJsonDocument(const AssetEntry& entry, std::span<const uint8_t> bytes);

}  // namespace quill::bundles
