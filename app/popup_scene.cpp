#include "app/popup_scene.h"

#include "core/popups/alert_template.h"
#include "core/popups/popup_handler.h"
#include "core/popups/register_popups.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

void BuildPopupHandler(Quillamor::Mgrs::UIMgr& uiMgr, quill::engine::GameObject* inGameHolder,
                       quill::engine::GameObject* systemHolder) {
    quill::engine::World& world = uiMgr.world();
    Quillamor::UIs::RegisterPopupComponents(world);
    auto* popups = uiMgr.gameObject()->AddComponent<Quillamor::Mgrs::UIMgr_UIPopupHandler>();
    uiMgr._uiPopupHandler = popups;
    popups->_popupUIInGameHolder = inGameHolder;
    popups->_popupUISystemHolder = systemHolder;
    popups->_popupUIPrefabContainer._popupUIErrorPrefab = Quillamor::Mgrs::LoadAlertTemplate(world);
}
