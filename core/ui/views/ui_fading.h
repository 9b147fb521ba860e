#pragma once

#include <memory>

#include "core/ui/fading/event_fading_handler.h"
#include "core/ui/generic_ui_view_with_data.h"
#include "core/ui/view_records.h"

namespace Quillamor::UIs {

// The screen fade. It is not switched as the current screen: each fade request enters it, and
// `_isUsing` spans a fade from its start to its last end callback.
class UIFading final : public GenericUIViewWithData<Data::UIs::DataUIFading> {
    QUILL_COMPONENT(UIFading)
public:
    quill::engine::Ref<Events::UIFading::EventFadingHandler> _fadingHandler;

    using GenericUIViewWithData::OnEnter;
    // Starts the fade, or, while one runs, ends the request at once through its end callback so
    // that whoever waits for it goes on.
    void OnEnter(std::shared_ptr<Data::UIs::DataUIFading> fading) override;
    void ResetUsing() { _isUsing = false; }
    bool isUsing() const { return _isUsing; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    bool _isUsing = false;
};

}  // namespace Quillamor::UIs
