#pragma once

#include <string>
#include <string_view>

#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// A server amount as a decimal; 0 when it is not a number.
quill::data::Decimal AmountOrZero(std::string_view text);
// The amount in "N0" (thousands grouped, no places) into `text`, when there is one.
void ShowAmount(const quill::engine::Ref<quill::ui::Text>& text, std::string_view amount);

}  // namespace Quillamor::UIs
