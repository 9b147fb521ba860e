#include "slot_room/panels/ui_in_game_room_theme_jackpot_info.h"

#include <cstdint>
#include <memory>

#include "core/framework/provided.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/tween/ui_shortcuts.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::UIs {

namespace {

void FadeTo(quill::ui::Graphic* graphic, float alpha) {
    if (graphic != nullptr) quill::tween::Fade(graphic, alpha, UIInGameRoomThemeJackpotInfo::kFadeSeconds).SetEase(quill::tween::Ease::InCirc);
}

}  // namespace

void UIInGameRoomThemeJackpotInfo::setupInfo(const std::string& slot_id) {
    auto* themes = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>();
    std::shared_ptr<SceneSlotConfig> theme = themes != nullptr ? themes->RoomTheme() : nullptr;
    _pendingSlotId = theme == nullptr ? slot_id : std::string();
    if (theme == nullptr) return;
    int32_t id = 0;
    quill::data::TryParse(slot_id, id);
    // The reels' rule for a plain symbol id: entry id - 1 of the theme's symbols.
    SceneSlotConfig::Sprite sprite = theme->IconSprite(std::to_string(id));
    for (auto& cell : slotList) {
        if (!cell) continue;
        cell->slotID = slot_id;
        if (cell->_spriteImg) cell->_spriteImg->sprite = sprite;
    }
}

void UIInGameRoomThemeJackpotInfo::openInfo(bool isOpen) {
    if (isOn == isOpen) return;
    if (isOpen && !_pendingSlotId.empty()) setupInfo(_pendingSlotId);
    gameObject()->SetActive(true);
    const float alpha = isOpen ? 1.0f : 0.0f;
    FadeTo(panelBG.Get(), alpha);
    for (auto& cell : slotList)
        if (cell) FadeTo(cell->_spriteImg.Get(), alpha);
    for (auto& text : textList) FadeTo(text.Get(), alpha);
    isOn = isOpen;
}

void UIInGameRoomThemeJackpotInfo::Fields(quill::engine::FieldVisitor& v) {
    v("panelBG", panelBG);
    v("slotList", slotList);
    v("textList", textList);
    v("isOn", isOn);
}

}  // namespace Quillamor::UIs
