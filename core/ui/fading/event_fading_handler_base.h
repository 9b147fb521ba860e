#pragma once

#include <memory>

#include "core/framework/interfaces.h"
#include "core/ui/view_records.h"
#include "platform/engine/component.h"

namespace Quillamor::Events::UIFading {

// Runs one fade request and reports its two ends to the request's callbacks.
class EventFadingHandlerBase : public quill::engine::Component,
                               public Quillamor::Frameworks::Interfaces::IFadingHandler<Quillamor::Data::UIs::DataUIFading> {
    QUILL_COMPONENT(EventFadingHandlerBase)
public:
    const std::shared_ptr<Quillamor::Data::UIs::DataUIFading>& Data() const { return _data; }

    // Takes the request.
    void Execute(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> data) override { _data = std::move(data); }
    // When the request has a fade-out callback: logs "<handler> OnFadeOutEnd" and calls it.
    virtual void OnFadeOutEnd();
    // When the request has a fade-in callback: logs "<handler> OnFadeInEnd" and calls it.
    virtual void OnFadeInEnd();

protected:
    std::shared_ptr<Quillamor::Data::UIs::DataUIFading> _data;

private:
    void Report(CB Quillamor::Data::UIs::DataUIFading::*callback, const char* what);
};

}  // namespace Quillamor::Events::UIFading
