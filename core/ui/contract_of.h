#pragma once

#include <string>

#include "core/framework/type_name.h"
#include "core/ui/ui_view.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

// A view narrowed to a contract it must offer (view_contracts.h). Null for no view; a view set in
// the scene that lacks the contract is a wiring mistake, reported on the console.
template <class I>
I* ContractOf(UIView* view) {
    if (view == nullptr) return nullptr;
    if (auto* contract = dynamic_cast<I*>(view)) return contract;
    quill::engine::Console::Error("View '" + view->gameObject()->name() + "' (" + std::string(view->TypeName()) +
                                  ") does not offer " + Frameworks::DottedTypeName<I>());
    return nullptr;
}

}  // namespace Quillamor::UIs
