#include "slot_room/machine/special_symbol_animation.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::Mgrs::Machine {

void AnimateSpecialSymbols(SpriteFrameAnimator* animator, ThemeFrames frames, const std::vector<SlotMachine_Slot*>& slots) {
    auto* themes = Quillamor::Frameworks::Provided<IRoomThemeSource>();
    auto theme = themes != nullptr ? themes->RoomTheme() : nullptr;
    if (animator == nullptr || theme == nullptr || ((*theme).*frames).empty()) {
        GameLogWarning(DebugMsgCategory::GameSystem, "The special symbols have no animation to play");
        return;
    }
    animator->SetRequiredUpdateImages(slots, ((*theme).*frames).front()._animatedSprites);
}

void StopSpecialSymbols(SpriteFrameAnimator* animator) {
    if (animator != nullptr) animator->RemoveRequiredUpdateImages();
}

}  // namespace Quillamor::Mgrs::Machine
