#include "features/offers/offer_pictures.h"

#include <memory>

#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace Quillamor::UIs {

void AddPiggyBankPictures(quill::engine::World& world) {
    for (const char* name : {"piggy_bank_empty", "piggy_bank_normal", "piggy_bank_full"})
        world.assets().Add(std::make_shared<quill::ui::Sprite>(name, quill::ui::Vec2{360, 300}));
}

}  // namespace Quillamor::UIs
