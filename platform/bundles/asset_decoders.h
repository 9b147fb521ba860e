#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/bundles/manifest.h"
#include "platform/engine/asset.h"

namespace quill::bundles {

// The type tags of the standard asset types.
namespace asset_types {
inline constexpr std::string_view kTemplate = "template";  // engine::Template: an object tree
inline constexpr std::string_view kJson = "json";          // JsonDocument: a configuration record
inline constexpr std::string_view kText = "text";          // TextAsset: UTF-8 text
inline constexpr std::string_view kBytes = "bytes";        // BytesAsset: raw bytes
inline constexpr std::string_view kSprite = "sprite";      // SpriteData: image bytes with width and height
inline constexpr std::string_view kClip = "clip";          // ClipData: a named length, optional samples
}  // namespace asset_types

// What a decoder made of an asset's bytes: the asset, or the reason there is none.
struct Decoded {
    std::shared_ptr<engine::Asset> asset;
    std::string error;

    static Decoded Fail(std::string reason) { return {nullptr, std::move(reason)}; }
};

// Turns the verified bytes of one asset into a live asset. It copies what it keeps: the asset
// outlives the bundle.
using Decoder = std::function<Decoded(const AssetEntry& entry, std::span<const uint8_t> bytes)>;

// Type tag -> decoder. Libraries with richer asset classes (a UI sprite, an audio clip) register
// their own decoder for a tag in place of the standard one.
class AssetDecoders {
public:
    // Decoders for every tag in asset_types.
    static AssetDecoders Standard();

    void Register(std::string_view type, Decoder decoder);
    const Decoder* Find(std::string_view type) const;

private:
    std::map<std::string, Decoder, std::less<>> _decoders;
};

}  // namespace quill::bundles
