#include "core/ui/fading/event_fading_handler_base.h"

#include <string>

#include "core/debug/game_log.h"

namespace Quillamor::Events::UIFading {

void EventFadingHandlerBase::OnFadeOutEnd() { Report(&Quillamor::Data::UIs::DataUIFading::_fadeOutDelegate, " OnFadeOutEnd"); }

void EventFadingHandlerBase::OnFadeInEnd() { Report(&Quillamor::Data::UIs::DataUIFading::_fadeInDelegate, " OnFadeInEnd"); }

void EventFadingHandlerBase::Report(CB Quillamor::Data::UIs::DataUIFading::*callback, const char* what) {
    // Keep the request alive through its callback, which may start the next fade.
    std::shared_ptr<Quillamor::Data::UIs::DataUIFading> request = _data;
    if (!request || !((*request).*callback)) return;
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string(TypeName()) + what);
    ((*request).*callback)();
}

}  // namespace Quillamor::Events::UIFading
