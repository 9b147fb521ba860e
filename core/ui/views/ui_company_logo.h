#pragma once

#include "core/ui/ui_view.h"

namespace Quillamor::UIs {

// The company logo shown at start-up; a plain screen.
class UICompanyLogo final : public UIView {
    QUILL_COMPONENT(UICompanyLogo)
};

}  // namespace Quillamor::UIs
