#pragma once

#include "platform/engine/component.h"

namespace Quillamor::UIs {

// What the popup handler's lists hold: any popup, closed through `OnExit`.
class UIPopupBase : public quill::engine::Component {
public:
    virtual void OnExit() {}
};

}  // namespace Quillamor::UIs
