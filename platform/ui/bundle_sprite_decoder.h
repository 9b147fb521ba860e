#pragma once

#include <memory>

#include "platform/bundles/asset_decoders.h"
#include "platform/image/image_decoder.h"

namespace quill::ui {

// Decoders for every bundle asset type, with the bundle's sprites decoded into UI sprites (with
// their pixels, pivot at the centre) in place of the encoded SpriteData: RGBA sprites as they
// stand, PNG sprites through `decoder`, whose picture must have the size the bundle entry gives.
bundles::AssetDecoders BundleDecodersWithSprites(std::shared_ptr<const image::ImageDecoder> decoder);

}  // namespace quill::ui
