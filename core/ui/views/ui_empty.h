#pragma once

#include "core/ui/ui_view.h"

namespace Quillamor::UIs {

// A screen that shows nothing, entered to leave every other screen.
class UIEmpty final : public UIView {
    QUILL_COMPONENT(UIEmpty)
};

}  // namespace Quillamor::UIs
