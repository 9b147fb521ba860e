#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// Shows the panel at `shown` and hides the others; a panel already as it should be is left alone,
// and a missing one is skipped.
void ShowOnlyTab(const std::vector<quill::engine::ObjectRef>& panels, size_t shown);

}  // namespace Quillamor::UIs
