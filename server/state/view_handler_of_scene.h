#pragma once

#include "core/ui/view_handler.h"

namespace Quillamor::Mgrs {

// The scene's view handler (through `UIMgr`), or null while there is none: the stores refresh
// the overlay bars through it.
UIMgr_UIViewHandler* ViewHandlerOfScene();

}  // namespace Quillamor::Mgrs
