#pragma once

#include "core/ties/ui_popup_factory.h"
#include "platform/engine/component.h"

namespace Quillamor::App {

// The popup factory of the running game: it sees every subsystem, so it opens every popup type the
// handler does not open itself. Registers itself as the provider of `IUIPopupFactory` when created.
// `None`, the types that open nothing (`FaceBookPromotion`, `facebookInvitePromotion`) and values
// outside the enumeration open nothing.
class UIPopupFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(UIPopupFactory)
public:
    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Quillamor::Mgrs::PopUpUIType popupUIType,
                                  CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data) override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::App
