/*
 * Passes each line to the debug manager looked up at that moment, whose switches then decide
 * whether it is written.
 */
#include "core/debug/debug_log.h"

#include "core/debug/debug_mgr.h"

namespace Quillamor::Mgrs {

void DebugLog(DebugMsgCategory category, std::string_view msg) {
    if (DebugMgr* log = DebugMgr::instance()) log->Log(category, msg);
}

void DebugLogError(DebugMsgCategory category, std::string_view msg) {
    if (DebugMgr* log = DebugMgr::instance()) log->LogError(category, msg);
}

}  // namespace Quillamor::Mgrs
