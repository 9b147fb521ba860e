#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::Mgrs {

// The room scene's start: on its first frame it checks the room's reel layout, takes the selected
// casino's theme from its content bundle (keeping the editor's fallback theme when the casino has
// no bundle entry or its bundle does not load), builds the theme's scene content under itself,
// starts the theme's music and ambience and switches the realtime channel to the room. A room that
// cannot be built (a broken layout, no theme, a theme without scene content or whose content has
// no scene manager) is logged and left empty, so the player can leave it.
class PreSlotSceneMgr : public Quillamor::Frameworks::Singleton<PreSlotSceneMgr> {
    QUILL_COMPONENT(PreSlotSceneMgr)
public:
    std::shared_ptr<SceneSlotConfig> _slotSceneConfig;

    // The theme's scene content once built; null before the first frame or when it could not be.
    quill::engine::GameObject* themeScene() const { return _themeScene.Get(); }

    void Fields(quill::engine::FieldVisitor& v) override { v("_slotSceneConfig", _slotSceneConfig); }

protected:
    void Start() override;

private:
    void LoadCasinoTheme();
    bool BuildThemeScene();
    void PlayThemeSound() const;
    static void SwitchChannelToGame();

    quill::engine::ObjectRef _themeScene;
};

}  // namespace Quillamor::Mgrs
