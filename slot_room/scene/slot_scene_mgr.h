#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "core/ties/bonus_game_prefab_source.h"
#include "platform/engine/handles.h"
#include "slot_room/scene/slot_scene_mgr_change_skin_handler.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_handler.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::Mgrs {

// The manager inside a theme's scene content: it holds the theme record the whole room reads
// (reels, pay table, spin-progress bar, panels, the bonus game's template), dresses the room in
// the theme's skin, owns the free-spin scene effects and starts the slot machine. While it lives
// it provides the popup factory's bonus-game template and the reels' theme.
class SlotSceneMgr : public Quillamor::Frameworks::Singleton<SlotSceneMgr>, public IBonusGamePrefabSource,
                     public IRoomThemeSource {
    QUILL_COMPONENT(SlotSceneMgr)
public:
    std::shared_ptr<SceneSlotConfig> _slotSceneConfig;
    quill::engine::Ref<SlotSceneMgr_FreeSpinEffectHandler> _freeSpinEffectHandler;
    quill::engine::Ref<SlotSceneMgr_ChangeSkinHandler> _changeSkinHandler;

    void ToogleFreeSpinEffect(bool isOn) override;
    std::shared_ptr<quill::engine::Template> UIBonusGamePrefab() const override;
    std::shared_ptr<SceneSlotConfig> RoomTheme() const override { return _slotSceneConfig; }

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_slotSceneConfig", _slotSceneConfig);
        v("_freeSpinEffectHandler", _freeSpinEffectHandler);
        v("_changeSkinHandler", _changeSkinHandler);
    }

protected:
    void Awake() override;
    // The skin, the free-spin effects off, then the slot machine's set-up. A theme scene without
    // its record sets nothing up, and says so.
    void Start() override;
};

}  // namespace Quillamor::Mgrs
