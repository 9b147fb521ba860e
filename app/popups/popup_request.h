#pragma once

#include <memory>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "core/popups/popup_handler.h"

namespace Quillamor::UIs {
class UIPopupBase;
}

namespace Quillamor::App {

// One request the factory is answering: the handler whose templates and holders it uses, the
// caller's close callback and the caller's data (either may be empty).
struct PopupRequest {
    Quillamor::Mgrs::UIMgr_UIPopupHandler& handler;
    CB closePopupCB;
    std::shared_ptr<Quillamor::Data::DataNode> data;
};

// A row of the factory: the popup it opened, or null when it opens nothing.
using PopupRow = Quillamor::UIs::UIPopupBase* (*)(PopupRequest& request);

struct PopupRowEntry {
    Quillamor::Mgrs::PopUpUIType type;
    PopupRow row;
};

}  // namespace Quillamor::App
