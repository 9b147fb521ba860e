#include "core/ui/views/ui_fading.h"

#include "platform/engine/console.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIFading::OnEnter(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> fading) {
    if (!fading) {
        quill::engine::Console::Error("UIFading: a fade request without its record is ignored");
        return;
    }
    if (_isUsing) {
        fading->EndAtOnce();
        return;
    }
    _isUsing = true;
    _running = fading;
    fading->EndDelegate() += quill::engine::Callback<>::Method(this, &UIFading::ResetUsing);
    GenericUIViewWithData::OnEnter(fading);
    if (Quillamor::Events::UIFading::EventFadingHandler* handler = _fadingHandler.Get()) {
        handler->Execute(fading);
        return;
    }
    quill::engine::Console::Error("UIFading: no fading handler; the fade ends at once");
    fading->EndAtOnce();
}

void UIFading::OnDisable() {
    if (!_isUsing || gameObject()->destroying()) return;
    quill::engine::Console::Warning("UIFading: hidden during a fade; the fade ends at once");
    // `ResetUsing` drops `_running`, so this copy keeps the record alive until its end callback
    // has run.
    auto running = _running;
    ResetUsing();
    if (running) running->EndAtOnce();
}

void UIFading::Fields(quill::engine::FieldVisitor& v) {
    v("_fadingHandler", _fadingHandler);
    v("_isUsing", _isUsing);
}

}  // namespace Quillamor::UIs
