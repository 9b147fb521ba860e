/*
 * Writes the console error for a handler lookup that found nothing; it only reports, so callers
 * still have to handle the null.
 */
#include "server/state/store_handler_lookup.h"

#include <string>

#include "platform/engine/console.h"

namespace Quillamor::Mgrs {

void ReportMissingStoreHandler(std::string_view store, std::string_view handler) {
    quill::engine::Console::Error(std::string(store) + " has no " + std::string(handler) +
                                  " set: what it keeps cannot be stored or read");
}

}  // namespace Quillamor::Mgrs
