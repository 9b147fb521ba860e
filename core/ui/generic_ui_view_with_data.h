#pragma once

#include <memory>

#include "core/debug/game_log.h"
#include "core/framework/interfaces.h"
#include "core/framework/type_name.h"
#include "core/ui/ui_view.h"

namespace Quillamor::UIs {

// A screen entered with a record of type T. The view handler's switch calls the untyped
// `OnEnter` of `UIView`; callers that hold a T (the fade, the in-room panels) call this one.
template <class T>
class GenericUIViewWithData : public UIView, public Quillamor::Frameworks::Interfaces::IGenericUIViewWithData<T> {
public:
    using UIView::OnEnter;

    // Logs "Entering " with T's short name and stores the record.
    void OnEnter(std::shared_ptr<T> entered) override {
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, "Entering " + Quillamor::Frameworks::ShortTypeName<T>());
        _data = std::move(entered);
    }

protected:
    std::shared_ptr<T> _data;
};

}  // namespace Quillamor::UIs
