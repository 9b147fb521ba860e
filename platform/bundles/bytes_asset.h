/*
 * Carries an asset's bytes uninterpreted: the decoder copies the span into a vector the asset
 * owns. No content is refused, so an empty span gives an asset with no bytes, not an error.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/bundles/asset_decoders.h"

namespace quill::bundles {

// Bytes the bundle does not interpret.
class BytesAsset : public engine::Asset {
public:
    BytesAsset(std::string name, std::vector<uint8_t> bytes) : Asset(std::move(name)), _bytes(std::move(bytes)) {}
    const std::vector<uint8_t>& bytes() const { return _bytes; }

private:
    std::vector<uint8_t> _bytes;
};

// Tag asset_types::kBytes.
inline Decoded DecodeBytes(const AssetEntry& entry, std::span<const uint8_t> bytes) {
    return {std::make_shared<BytesAsset>(entry.name, std::vector<uint8_t>(bytes.begin(), bytes.end())), {}};
}

}  // namespace quill::bundles
