#include "core/popups/plain_pictures.h"

#include <memory>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"

namespace Quillamor::Mgrs {

void AddPlainPictures(quill::engine::World& world, std::span<const PlainPicture> pictures) {
    for (const PlainPicture& picture : pictures) {
        auto texture = std::make_shared<quill::ui::Texture>(picture.name, 1, 1, std::vector<uint32_t>{picture.argb});
        world.assets().Add(std::make_shared<quill::ui::Sprite>(picture.name, texture));
    }
}

}  // namespace Quillamor::Mgrs
