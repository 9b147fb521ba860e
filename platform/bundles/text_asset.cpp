#include "platform/bundles/text_asset.h"

#include "platform/data/utf8.h"

namespace quill::bundles {

Decoded DecodeText(const AssetEntry& entry, std::span<const uint8_t> bytes) {
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!quill::data::IsValidUtf8(text)) return Decoded::Fail("the text is not UTF-8");
    return {std::make_shared<TextAsset>(entry.name, std::move(text)), {}};
}

}  // namespace quill::bundles
