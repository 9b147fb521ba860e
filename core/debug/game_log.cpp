/*
 * Forwards each line to the debug manager at the matching level, looking the manager up on every
 * call. Only GameLog lines can also reach the on-screen panel.
 */
#include "core/debug/game_log.h"

#include "core/debug/debug_mgr.h"

namespace Quillamor::Mgrs {

void GameLog(DebugMsgCategory category, std::string_view msg) {
    if (DebugMgr* log = DebugMgr::instance()) log->Log(category, msg);
}

void GameLogWarning(DebugMsgCategory category, std::string_view msg) {
    if (DebugMgr* log = DebugMgr::instance()) log->LogWarning(category, msg);
}

void GameLogError(DebugMsgCategory category, std::string_view msg) {
    if (DebugMgr* log = DebugMgr::instance()) log->LogError(category, msg);
}

}  // namespace Quillamor::Mgrs
