#include "slot_room/scene/slot_scene_mgr.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace Quillamor::Mgrs {

void SlotSceneMgr::Awake() {
    Singleton::Awake();
    if (!IsRegistered()) return;
    Quillamor::Frameworks::Provide<IBonusGamePrefabSource>(this);
    Quillamor::Frameworks::Provide<IRoomThemeSource>(this);
}

void SlotSceneMgr::Start() {
    if (!IsRegistered()) return;
    if (_slotSceneConfig == nullptr) {
        GameLogError(DebugMsgCategory::GameSystem, "The theme scene '" + gameObject()->name() + "' has no theme record; the room is not set up");
        return;
    }
    if (_changeSkinHandler) _changeSkinHandler->Init(*_slotSceneConfig);
    ToogleFreeSpinEffect(false);
    if (auto* machine = SlotMachineMgr::instance()) {
        machine->Init();
    } else {
        GameLogError(DebugMsgCategory::GameSystem, "The room has no slot machine to set up");
    }
}

void SlotSceneMgr::ToogleFreeSpinEffect(bool isOn) {
    if (_freeSpinEffectHandler) _freeSpinEffectHandler->ToogleFreeSpinEffect(isOn);
}

std::shared_ptr<quill::engine::Template> SlotSceneMgr::UIBonusGamePrefab() const {
    return _slotSceneConfig != nullptr ? _slotSceneConfig->_uiBonusGamePrefab : nullptr;
}

}  // namespace Quillamor::Mgrs
