#include "platform/ui/bundle_sprite_decoder.h"

#include <string>

#include "platform/bundles/sprite_data.h"
#include "platform/ui/picture_sprite.h"

namespace quill::ui {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// The checked bundle image as the decoder's pixels: an RGBA payload already is.
data::Result<image::DecodedImage> Pixels(const bundles::SpriteData& data, const image::ImageDecoder& decoder) {
    if (data.format() == bundles::PixelFormat::Rgba8)
        return data::Result<image::DecodedImage>::Ok({data.width(), data.height(), data.bytes()});
    data::Result<image::DecodedImage> decoded = decoder.Decode(data.bytes());
    if (decoded && (decoded->width != data.width() || decoded->height != data.height()))
        return data::Result<image::DecodedImage>::Fail("the PNG decodes to another size than its entry gives");
    return decoded;
}

bundles::Decoded DecodeUiSprite(const image::ImageDecoder& decoder, const bundles::AssetEntry& entry,
                                std::span<const uint8_t> bytes) {
    bundles::Decoded checked = bundles::DecodeSprite(entry, bytes);
    auto data = std::dynamic_pointer_cast<bundles::SpriteData>(checked.asset);
    if (data == nullptr) return checked;
    data::Result<image::DecodedImage> pixels = Pixels(*data, decoder);
    if (!pixels) return bundles::Decoded::Fail(pixels.error());
    return {SpriteFromImage(entry.name, *pixels, kCentre), {}};
}

}  // namespace

bundles::AssetDecoders BundleDecodersWithSprites(std::shared_ptr<const image::ImageDecoder> decoder) {
    bundles::AssetDecoders decoders = bundles::AssetDecoders::Standard();
    decoders.Register(bundles::asset_types::kSprite, [decoder](const bundles::AssetEntry& entry, std::span<const uint8_t> bytes) {
        return DecodeUiSprite(*decoder, entry, bytes);
    });
    return decoders;
}

}  // namespace quill::ui
