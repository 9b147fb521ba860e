#include "features/boosters/props_pictures.h"

#include "core/popups/plain_pictures.h"

namespace Quillamor::UIs {

namespace {

// No booster art ships with the client yet: the slot's states and the button's faces go by colour.
constexpr Quillamor::Mgrs::PlainPicture kPropsPictures[] = {
    {"props_title_reward", 0xFFE0A030}, {"props_title_exp", 0xFF40A0E0},   {"props_factor_1", 0xFF70C070},
    {"props_factor_2", 0xFF50A0D0},     {"props_factor_3", 0xFFC070D0},    {"props_slot_bg", 0xFF3A3458},
    {"props_slot_bg_highlight", 0xFF7A66C8}, {"props_btn_use", 0xFF3FA34D}, {"props_btn_cancel", 0xFFC84040},
    {"props_btn_buy", 0xFFE08A20},
};

}  // namespace

void AddPropsPictures(quill::engine::World& world) { Quillamor::Mgrs::AddPlainPictures(world, kPropsPictures); }

}  // namespace Quillamor::UIs
