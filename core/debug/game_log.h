#pragma once

#include <string_view>

#include "core/debug/debug_msg_category.h"

namespace Quillamor::Mgrs {

// The debug manager's Log, LogWarning and LogError for code that may run without one in the
// scene: with no manager the line is dropped, as the manager's own switches would.
void GameLog(DebugMsgCategory category, std::string_view msg);
void GameLogWarning(DebugMsgCategory category, std::string_view msg);
void GameLogError(DebugMsgCategory category, std::string_view msg);

}  // namespace Quillamor::Mgrs
