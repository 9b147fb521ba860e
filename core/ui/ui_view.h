#pragma once

#include <memory>

#include "core/framework/data_node.h"
#include "core/framework/interfaces.h"
#include "platform/engine/component.h"

namespace Quillamor::UIs {

// Base of every screen. The view handler shows a view's object, enters it with the caller's
// record and exits it before the next one.
class UIView : public quill::engine::Component, public Quillamor::Frameworks::Interfaces::IUIView {
public:
    // The record of the last entry.
    std::shared_ptr<Quillamor::Data::DataNode> data;

    // Stores the record and logs "Entering() " with the view's full type name.
    virtual void OnEnter(std::shared_ptr<Quillamor::Data::DataNode> data);
    // Hides the view's object.
    virtual void Exit();
};

}  // namespace Quillamor::UIs
