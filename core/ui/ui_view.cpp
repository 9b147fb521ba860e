/*
 * Keeps a screen's entry record, logs the entry, and hides the screen's object on exit.
 */
#include "core/ui/ui_view.h"

#include <typeinfo>

#include "core/debug/game_log.h"
#include "core/framework/type_name.h"
#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIView::OnEnter(std::shared_ptr<Data::DataNode> entered) {
    data = std::move(entered);
    // `typeid` of the object itself yields the derived screen's type, not `UIView`.
    Mgrs::GameLog(Mgrs::DebugMsgCategory::UI, "Entering() " + Frameworks::DottedTypeName(typeid(*this)));
}

void UIView::Exit() { gameObject()->SetActive(false); }

}  // namespace Quillamor::UIs
