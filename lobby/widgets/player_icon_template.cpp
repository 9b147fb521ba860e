#include "lobby/widgets/player_icon_template.h"

#include <string>
#include <string_view>

#include "core/popups/content_template.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"

namespace Quillamor::UIs {
namespace {

constexpr int kVipFrames = 11;
constexpr quill::engine::Vec2 kFaceSize{160, 160};
constexpr quill::engine::Vec2 kGiftSize{56, 56};

// A tap plays "OnClick" once and goes back to rest.
constexpr std::string_view kFaceMachine = R"({
  "defaultState": "Idle",
  "states": [ { "name": "Idle" }, { "name": "OnClick", "clip": "OnClick", "length": 0.2 } ],
  "transitions": [ { "from": "OnClick", "to": "Idle", "exitTime": 1 } ]
})";

// The gift waits with "Attact" until it is sent; a tap that sends nothing goes back to waiting.
constexpr std::string_view kGiftMachine = R"({
  "defaultState": "Attact",
  "states": [
    { "name": "Attact", "clip": "Attact", "length": 1, "loop": true },
    { "name": "OnClick", "clip": "OnClick", "length": 0.2 },
    { "name": "Sent Gift" }
  ],
  "transitions": [ { "from": "OnClick", "to": "Attact", "exitTime": 1 } ]
})";

void AddPicture(quill::engine::World& world, std::string name, quill::engine::Vec2 size) {
    world.assets().Add(std::make_shared<quill::ui::Sprite>(std::move(name), size));
}

}  // namespace

std::shared_ptr<quill::engine::Template> LoadPlayerIconTemplate(quill::engine::World& world) {
    quill::anim::AddMachineTo(world, "PlayerIconFaceButton", kFaceMachine);
    quill::anim::AddMachineTo(world, "PlayerIconGiftButton", kGiftMachine);
    AddPicture(world, "player_icon_default", kFaceSize);
    AddPicture(world, "player_icon_gift_on", kGiftSize);
    AddPicture(world, "player_icon_gift_off", kGiftSize);
    for (int level = 0; level < kVipFrames; ++level) AddPicture(world, "player_icon_vip_" + std::to_string(level), kFaceSize);
    return Quillamor::Mgrs::LoadContentTemplate(world, "UIElement_PlayerIcon", "widgets/UIElement_PlayerIcon.template.json");
}

}  // namespace Quillamor::UIs
