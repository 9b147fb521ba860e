#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/data/result.h"
#include "platform/image/image_decoder.h"
#include "platform/ui/sprite.h"

namespace quill::ui {

// A texture of the decoded pixels, 32-bit ARGB without mipmaps.
std::shared_ptr<const Texture> TextureFromImage(std::string name, const image::DecodedImage& image);

// A sprite covering the whole of a texture made from the decoded pixels.
std::shared_ptr<Sprite> SpriteFromImage(std::string name, const image::DecodedImage& image, Vec2 pivot);

// Decodes a picture file (a download, a bundle's PNG) into a sprite; the decoder's reason when
// the bytes are no picture it accepts.
data::Result<std::shared_ptr<Sprite>> DecodePictureSprite(const image::ImageDecoder& decoder, std::string name,
                                                          std::span<const uint8_t> bytes, Vec2 pivot);

}  // namespace quill::ui
