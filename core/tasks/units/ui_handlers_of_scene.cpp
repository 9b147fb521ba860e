#include "core/tasks/units/ui_handlers_of_scene.h"

#include <string>

#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"

namespace Quillamor::Task {
namespace {

// The handler in one of the UI manager's fields, or null with the error.
template <class Handler>
Handler* FindUIHandler(quill::engine::Ref<Handler> Quillamor::Mgrs::UIMgr::*field, std::string_view unit) {
    Quillamor::Mgrs::UIMgr* uiMgr = Quillamor::Mgrs::UIMgr::instance();
    Handler* handler = uiMgr != nullptr ? (uiMgr->*field).Get() : nullptr;
    if (handler == nullptr)
        quill::engine::Console::Error(std::string(unit) + ": no " + std::string(Handler::kTypeName) + " in this scene");
    return handler;
}

}  // namespace

Quillamor::Mgrs::UIMgr_UIViewHandler* ViewHandlerFor(std::string_view unit) {
    return FindUIHandler(&Quillamor::Mgrs::UIMgr::_uiViewHandler, unit);
}

Quillamor::Mgrs::UIMgr_UIPopupHandler* PopupHandlerFor(std::string_view unit) {
    return FindUIHandler(&Quillamor::Mgrs::UIMgr::_uiPopupHandler, unit);
}

}  // namespace Quillamor::Task
