#pragma once

#include <memory>

#include "core/framework/singleton.h"
#include "core/popups/popup_handler.h"
#include "core/ui/view_handler.h"
#include "platform/engine/handles.h"
#include "platform/ui/sprite.h"

namespace Quillamor::Mgrs {

// The screen manager: the three UI layers and the navigation handlers. Layers 1 and 2 hold the
// screens whose input goes off while a popup shows or the game starts; what must stay usable then
// (the login screen, the popups) lies outside them.
class UIMgr : public Quillamor::Frameworks::Singleton<UIMgr> {
    QUILL_COMPONENT(UIMgr)
public:
    quill::engine::Ref<UIMgr_UIPopupHandler> _uiPopupHandler;
    quill::engine::Ref<UIMgr_UIViewHandler> _uiViewHandler;
    std::shared_ptr<quill::ui::Sprite> _defaultHeadIconSprite;
    quill::engine::ObjectRef _uiLayer1;
    quill::engine::ObjectRef _uiLayer2;
    quill::engine::ObjectRef _uiLayer3;

    // Layers 1 and 2, never layer 3.
    void ToggleAllUILayerInteraction(bool isOn);
    // Every input raycaster of the layer and its children, inactive ones included, so a screen
    // shown later does not come back with input on.
    void ToggleEachUILayerInteraction(quill::engine::GameObject* uiLayer, bool isOn);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Mgrs
