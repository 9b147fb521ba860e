/*
 * Switches player input on the UI layers by enabling or disabling their raycasters. The objects
 * themselves are not deactivated, so screens can stay visible while they take no input.
 */
#include "core/ui/ui_mgr.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/ui/graphic_raycaster.h"

namespace Quillamor::Mgrs {

void UIMgr::ToggleAllUILayerInteraction(bool isOn) {
    ToggleEachUILayerInteraction(_uiLayer1.Get(), isOn);
    ToggleEachUILayerInteraction(_uiLayer2.Get(), isOn);
}

void UIMgr::ToggleEachUILayerInteraction(quill::engine::GameObject* uiLayer, bool isOn) {
    // A layer that is unset or gone is reported and skipped, so a call for both layers still
    // reaches the other one.
    if (uiLayer == nullptr) {
        quill::engine::Console::Error("UIMgr: no UI layer to switch input on or off");
        return;
    }
    for (quill::ui::GraphicRaycaster* raycaster : uiLayer->GetComponentsInChildren<quill::ui::GraphicRaycaster>(true))
        raycaster->SetEnabled(isOn);
}

void UIMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_uiPopupHandler", _uiPopupHandler);
    v("_uiViewHandler", _uiViewHandler);
    v("_defaultHeadIconSprite", _defaultHeadIconSprite);
    v("_uiLayer1", _uiLayer1);
    v("_uiLayer2", _uiLayer2);
    v("_uiLayer3", _uiLayer3);
}

}  // namespace Quillamor::Mgrs
