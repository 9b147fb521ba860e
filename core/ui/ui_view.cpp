#include "core/ui/ui_view.h"

#include <typeinfo>

#include "core/debug/game_log.h"
#include "core/framework/type_name.h"
#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIView::OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) {
    data = std::move(entered);
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, "Entering() " + Quillamor::Frameworks::DottedTypeName(typeid(*this)));
}

void UIView::Exit() { gameObject()->SetActive(false); }

}  // namespace Quillamor::UIs
