#pragma once

#include <string_view>

#include "core/debug/debug_msg_category.h"

namespace Quillamor::Mgrs {

// The game's log lines go through the scene's debug manager; without one they are dropped, as the
// manager's switches would decide nothing.
void DebugLog(DebugMsgCategory category, std::string_view msg);
void DebugLogError(DebugMsgCategory category, std::string_view msg);

}  // namespace Quillamor::Mgrs
