#pragma once

#include <string_view>

#include "core/popups/popup_handler.h"
#include "core/ui/view_handler.h"

namespace Quillamor::Task {

// The scene's view handler (through `UIMgr`); null, with a console error naming the unit that
// needed it, while the scene has none.
Quillamor::Mgrs::UIMgr_UIViewHandler* ViewHandlerFor(std::string_view unit);

// The scene's popup handler likewise.
Quillamor::Mgrs::UIMgr_UIPopupHandler* PopupHandlerFor(std::string_view unit);

}  // namespace Quillamor::Task
