#include "slot_room/buttons/slot_buttons_content.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "slot_room/buttons/event_ui_game_slot_auto_spin_btns.h"
#include "slot_room/buttons/event_ui_game_slot_popup_btns.h"
#include "slot_room/buttons/event_ui_game_slot_spin_btn.h"
#include "slot_room/buttons/event_ui_game_slot_stake_btns.h"

namespace Quillamor::Mgrs {

namespace {

enum class Glyph { Play, Stop };

struct SpinPicture {
    const char* name;
    uint32_t disc;  // ARGB
    Glyph glyph;
};

// No art ships with the client yet: each state of the spin button is a disc of its own colour
// with a play or a stop mark, so the states tell apart on screen.
constexpr SpinPicture kSpinPictures[] = {
    {"slot_spin", 0xFF2E9E4Fu, Glyph::Play},
    {"slot_spin_hold", 0xFFD9A21Eu, Glyph::Play},
    {"slot_spin_stop", 0xFFC2362Fu, Glyph::Stop},
    {"slot_spin_free", 0xFF7A3FC4u, Glyph::Play},
};
constexpr int kSide = 230;
constexpr uint32_t kRim = 0xFFF4EEDCu;
constexpr uint32_t kMark = 0xFFFFFFFFu;

bool InMark(Glyph glyph, float x, float y) {
    if (glyph == Glyph::Stop) return x > -0.28f && x < 0.28f && y > -0.28f && y < 0.28f;
    return x > -0.22f && x < 0.34f && y < 0.32f * (0.34f - x) / 0.56f && y > -0.32f * (0.34f - x) / 0.56f;
}

std::shared_ptr<quill::ui::Sprite> Picture(const SpinPicture& picture) {
    std::vector<uint32_t> argb(static_cast<size_t>(kSide) * kSide, 0);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const float x = (column + 0.5f) / kSide * 2 - 1;
            const float y = 1 - (row + 0.5f) / kSide * 2;
            const float r2 = x * x + y * y;
            uint32_t& pixel = argb[static_cast<size_t>(row) * kSide + column];
            if (r2 > 1) continue;
            pixel = r2 > 0.84f ? kRim : InMark(picture.glyph, x, y) ? kMark : picture.disc;
        }
    }
    auto texture = std::make_shared<quill::ui::Texture>(picture.name, kSide, kSide, std::move(argb));
    return std::make_shared<quill::ui::Sprite>(picture.name, std::move(texture));
}

}  // namespace

void RegisterSlotButtonComponents(quill::engine::World& world) {
    using namespace Quillamor::Events;
    Quillamor::UIs::RegisterGameComponents<EventUIGameSlotSpinBtn, EventUIGameSlotIncreaseLinesBtn, EventUIGameSlotDecreaseLinesBtn,
                                           EventUIGameSlotIncreaseBetBtn, EventUIGameSlotDecreaseBetBtn, EventUIGameSlotMaxBetBtn,
                                           EventUIGameSlotPayTableBtn, EventUIGameSlotPropsBtn, EventUIGameSlotAutoSpinBtn,
                                           EventUIGameSlotAutoSpinCancelBtn>(world);
}

std::shared_ptr<quill::engine::Template> LoadSlotButtonsContent(quill::engine::World& world) {
    for (const SpinPicture& picture : kSpinPictures) world.assets().Add(Picture(picture));
    return LoadContentTemplate(world, kSlotButtonsTemplate, "widgets/UIInGameSlotButtons.template.json");
}

}  // namespace Quillamor::Mgrs
