#pragma once

#include "core/ui/generic_ui_view_with_data.h"
#include "core/ui/view_records.h"

namespace Quillamor::UIs {

// The loading screen shown while a room is entered or left.
class UILoading final : public GenericUIViewWithData<Quillamor::Data::UIs::DataUILoading> {
    QUILL_COMPONENT(UILoading)
};

}  // namespace Quillamor::UIs
