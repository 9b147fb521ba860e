/*
 * Returns the version text fixed at compile time by the QUILL_APP_VERSION macro.
 */
#include "platform/engine/application.h"

namespace quill::engine {

std::string_view ApplicationVersion() { return QUILL_APP_VERSION; }

}  // namespace quill::engine
