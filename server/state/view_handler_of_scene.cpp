/*
 * Looks the handler up again on each call, so callers must check each result for null.
 */
#include "server/state/view_handler_of_scene.h"

#include "core/ui/ui_mgr.h"

namespace Quillamor::Mgrs {

UIMgr_UIViewHandler* ViewHandlerOfScene() {
    UIMgr* uiMgr = UIMgr::instance();
    return uiMgr != nullptr ? uiMgr->_uiViewHandler.Get() : nullptr;
}

}  // namespace Quillamor::Mgrs
