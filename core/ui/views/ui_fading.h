#pragma once

#include <memory>

#include "core/ui/fading/event_fading_handler.h"
#include "core/ui/generic_ui_view_with_data.h"
#include "core/ui/view_records.h"

namespace Quillamor::UIs {

// The screen fade. It is not switched as the current screen: each fade request enters it, and
// `_isUsing` spans a fade from its start to its last end callback.
class UIFading final : public GenericUIViewWithData<Quillamor::Data::UIs::DataUIFading> {
    QUILL_COMPONENT(UIFading)
public:
    quill::engine::Ref<Quillamor::Events::UIFading::EventFadingHandler> _fadingHandler;

    using GenericUIViewWithData::OnEnter;
    // Starts the fade, or, while one runs, ends the request at once through its end callback so
    // that whoever waits for it goes on.
    void OnEnter(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> fading) override;
    void ResetUsing() {
        _isUsing = false;
        _running.reset();
    }
    bool isUsing() const { return _isUsing; }
    // The fading view is never switched away like a screen: hiding it would stop its state machine
    // in the middle of a fade.
    void Exit() override {}

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // Hidden anyway (its layer switched off, say): the running fade ends at once, so whoever waits
    // for it goes on and later fades are drawn again.
    void OnDisable() override;

private:
    bool _isUsing = false;
    std::shared_ptr<Quillamor::Data::UIs::DataUIFading> _running;
};

}  // namespace Quillamor::UIs
