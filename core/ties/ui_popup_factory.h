#pragma once

#include <memory>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "core/popups/pop_up_ui_type.h"

namespace Quillamor::UIs {
class UIPopupBase;
}

namespace Quillamor::Mgrs {

class UIMgr_UIPopupHandler;

// The popups of the other subsystems, one case per popup type. The component that can see them all
// (in app/) derives this and registers itself when created, `Frameworks::Provide<IUIPopupFactory>(this)`;
// the popup handler asks it for every type it does not open itself (all but the alert).
class IUIPopupFactory {
public:
    virtual ~IUIPopupFactory() = default;
    // Creates the type's popup from `handler`'s templates under the type's holder (see
    // `InstantiatePopup`), builds its record from `data` or the stores, sets the record's close
    // callback from `closePopupCB`, enters the popup and plays the type's sound. Returns the popup,
    // which the handler then registers, or null when the type opens nothing.
    virtual Quillamor::UIs::UIPopupBase* CreatePopup(UIMgr_UIPopupHandler& handler, PopUpUIType popupUIType, CB closePopupCB,
                                          std::shared_ptr<Quillamor::Data::DataNode> data) = 0;
};

}  // namespace Quillamor::Mgrs
