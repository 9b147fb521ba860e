/*
 * Maps type tags to decoder functions. Standard fills the table, Register lets a library override
 * a tag, and Find is what a bundle asks before decoding.
 */
#include "platform/bundles/asset_decoders.h"

#include "platform/bundles/bytes_asset.h"
#include "platform/bundles/clip_data.h"
#include "platform/bundles/json_document.h"
#include "platform/bundles/sprite_data.h"
#include "platform/bundles/template_decoder.h"
#include "platform/bundles/text_asset.h"

namespace quill::bundles {

AssetDecoders AssetDecoders::Standard() {
    AssetDecoders decoders;
    decoders.Register(asset_types::kTemplate, DecodeTemplate);
    decoders.Register(asset_types::kJson, DecodeJsonDocument);
    decoders.Register(asset_types::kText, DecodeText);
    decoders.Register(asset_types::kBytes, DecodeBytes);
    decoders.Register(asset_types::kSprite, DecodeSprite);
    decoders.Register(asset_types::kClip, DecodeClip);
    return decoders;
}

// Assignment through the index replaces an earlier decoder of the same tag.
void AssetDecoders::Register(std::string_view type, Decoder decoder) { _decoders[std::string(type)] = std::move(decoder); }

// The map's transparent comparison looks the tag up without building a string. An unknown tag
// gives null.
const Decoder* AssetDecoders::Find(std::string_view type) const {
    auto it = _decoders.find(type);
    return it == _decoders.end() ? nullptr : &it->second;
}

}  // namespace quill::bundles
