#include "platform/ui/picture_sprite.h"

#include <vector>

namespace quill::ui {

std::shared_ptr<const Texture> TextureFromImage(std::string name, const image::DecodedImage& image) {
    const size_t count = static_cast<size_t>(image.width) * image.height;
    std::vector<uint32_t> argb(count);
    for (size_t i = 0; i < count && i * 4 + 3 < image.rgba.size(); ++i) {
        const uint8_t* p = &image.rgba[i * 4];
        argb[i] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[2]};
    }
    return std::make_shared<const Texture>(std::move(name), image.width, image.height, std::move(argb));
}

std::shared_ptr<Sprite> SpriteFromImage(std::string name, const image::DecodedImage& image, Vec2 pivot) {
    auto texture = TextureFromImage(name, image);
    return std::make_shared<Sprite>(std::move(name), std::move(texture), pivot);
}

data::Result<std::shared_ptr<Sprite>> DecodePictureSprite(const image::ImageDecoder& decoder, std::string name,
                                                          std::span<const uint8_t> bytes, Vec2 pivot) {
    using Out = data::Result<std::shared_ptr<Sprite>>;
    data::Result<image::DecodedImage> decoded = decoder.Decode(bytes);
    if (!decoded) return Out::Fail(decoded.error());
    return Out::Ok(SpriteFromImage(std::move(name), *decoded, pivot));
}

}  // namespace quill::ui
