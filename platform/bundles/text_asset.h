#pragma once

#include <string>

#include "platform/bundles/asset_decoders.h"

namespace quill::bundles {

// Plain UTF-8 text.
class TextAsset : public engine::Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), _text(std::move(text)) {}
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

// Tag asset_types::kText: refuses bytes that are not UTF-8.
Decoded DecodeText(const AssetEntry& entry, std::span<const uint8_t> bytes);

}  // namespace quill::bundles
