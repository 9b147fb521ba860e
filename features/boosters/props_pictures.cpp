#include "features/boosters/props_pictures.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"

namespace Quillamor::UIs {

namespace {

struct PropsPicture {
    const char* name;
    uint32_t argb;
};

// No booster art ships with the client yet: each picture is one colour, so that the slot's states
// and the button's faces still tell apart.
constexpr PropsPicture kPropsPictures[] = {
    {"props_title_reward", 0xFFE0A030}, {"props_title_exp", 0xFF40A0E0},   {"props_factor_1", 0xFF70C070},
    {"props_factor_2", 0xFF50A0D0},     {"props_factor_3", 0xFFC070D0},    {"props_slot_bg", 0xFF3A3458},
    {"props_slot_bg_highlight", 0xFF7A66C8}, {"props_btn_use", 0xFF3FA34D}, {"props_btn_cancel", 0xFFC84040},
    {"props_btn_buy", 0xFFE08A20},
};
constexpr uint32_t kSide = 4;

}  // namespace

void AddPropsPictures(quill::engine::World& world) {
    for (const PropsPicture& picture : kPropsPictures) {
        auto texture = std::make_shared<quill::ui::Texture>(picture.name, kSide, kSide, std::vector<uint32_t>(kSide * kSide, picture.argb));
        world.assets().Add(std::make_shared<quill::ui::Sprite>(picture.name, texture));
    }
}

}  // namespace Quillamor::UIs
