#pragma once

#include <memory>
#include <vector>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "core/popups/pop_up_ui_type.h"
#include "core/popups/popup_ui_prefab_container.h"
#include "core/popups/ui_popup_base.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// Opens popups one at a time and keeps the open ones in two lists, the in-game popups (the slot
// room's result sequence) and the system popups (all others). From the first open popup to the
// last close, input is off on UI layers 1 and 2; after every open and close the ambience goes to
// 0.3 while a system popup shows, else to 1.0. Reached as `UIMgr::instance()->_uiPopupHandler`.
//
// Requests wait as routines of this component, so its object stays active.
class UIMgr_UIPopupHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIMgr_UIPopupHandler)
public:
    using PopUpUIType = Mgrs::PopUpUIType;
    using PopupUIPrefabContainer = Mgrs::PopupUIPrefabContainer;

    // Neither holder lies inside UI layers 1 and 2.
    quill::engine::ObjectRef _popupUIInGameHolder;
    quill::engine::ObjectRef _popupUISystemHolder;
    PopupUIPrefabContainer _popupUIPrefabContainer;

    // The popup opened last while any is open; null once that popup is gone.
    Quillamor::UIs::UIPopupBase* CurrentPopup() const { return currentPopup.Get(); }
    // Set by every open, cleared by every close, also while other popups stay open.
    bool HasPopup() const { return hasPopup; }

    // Requests a popup: after `delayTime` seconds (0 still lets this frame end), `isSwap` closes
    // the current popup, then it opens at once with `canSync`, else as soon as `hasPopup` reads
    // clear at the end of a frame. `closePopupCB` runs when the popup closes.
    void CreateUIPopup(PopUpUIType popupUIType, CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data, float delayTime,
                       bool isSwap, bool canSync);
    // Opens the popup now: the alert here, every other type through the registered factory; then
    // registers what opened. The popup, or null when the type opened nothing (its close callback
    // then never runs).
    Quillamor::UIs::UIPopupBase* CreateUIPopupOperation(PopUpUIType popupUIType, CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data);
    // Forgets a closing popup.
    void RemoveCaschePopup(Quillamor::UIs::UIPopupBase* popup);
    // Closes every popup open when called, in-game ones first, each list in opening order.
    void closeAllPopup();
    int GetCurPopupCount() const;
    // A test message popup under the system holder; not registered.
    void CreateUIPopupMsg();

    void OnOpenPopupCleanUp();
    void OnClosePopupCleanUp();
    void AdjustBGMSoundDuringSystemPopupshowing();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine CreateUIPopupRoutine(PopUpUIType popupUIType, CB closePopupCB,
                                                std::shared_ptr<Quillamor::Data::DataNode> data, float delayTime, bool isSwap,
                                                bool canSync);
    Quillamor::UIs::UIPopupBase* CreateAlertPopup(CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data);
    // The common end of every opening: listed, input and sound adjusted, made current.
    void RegisterPopup(Quillamor::UIs::UIPopupBase& popup);
    static void ToggleScreenInput(bool isOn);

    std::vector<quill::engine::Ref<Quillamor::UIs::UIPopupBase>> _curInGamePopups;
    std::vector<quill::engine::Ref<Quillamor::UIs::UIPopupBase>> _curSystemPopups;
    quill::engine::Ref<Quillamor::UIs::UIPopupBase> currentPopup;
    bool hasPopup = false;
};

}  // namespace Quillamor::Mgrs
