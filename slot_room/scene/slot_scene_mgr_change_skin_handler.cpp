#include "slot_room/scene/slot_scene_mgr_change_skin_handler.h"

#include "platform/engine/game_object.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::Mgrs {

void SlotSceneMgr_ChangeSkinHandler::Init(const SceneSlotConfig& config) {
    SetSpriteToImages(_leftBgImgs, config._leftBgSprite);
    SetSpriteToImages(_rightBgImgs, config._rightBgSprite);
    SetSpriteToImages(_midBgImgs, config._midBgSprite);
    SetSpriteToImages(_foregroundImgs, config._foregroundSprite);
}

void SlotSceneMgr_ChangeSkinHandler::SetSpriteToImages(const Images& images, const std::shared_ptr<quill::ui::Sprite>& sprite) {
    if (sprite == nullptr) return;
    for (const quill::engine::Ref<quill::ui::Image>& image : images) {
        if (!image) continue;
        image->sprite = sprite;
        image->gameObject()->SetActive(true);
    }
}

}  // namespace Quillamor::Mgrs
