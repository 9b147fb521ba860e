#pragma once

#include <cstdint>
#include <string>

#include "core/ui/overlay_bar_function_types.h"
#include "core/ui/ui_view.h"
#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

// Calls on the bar's object, for every value of `Type` below `Count` in order, the method named by
// the prefix for that value followed by the value's name. Nothing without a bar.
template <class Type, class PrefixOf>
void RefreshByName(UIView* bar, PrefixOf prefixOf) {
    if (bar == nullptr) return;
    for (int32_t i = 0; i < static_cast<int32_t>(Type::Count); ++i) {
        auto type = static_cast<Type>(i);
        bar->gameObject()->SendMessage(std::string(prefixOf(type)) + std::string(FunctionTypeName(type)));
    }
}

// The plain refresh: "Update" + each value's name.
template <class Type>
void UpdateByName(UIView* bar) {
    RefreshByName<Type>(bar, [](Type) { return "Update"; });
}

}  // namespace Quillamor::UIs
