#pragma once

#include <string>

#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// Shows a text from the server as it stands: its markup is not read as styling, whatever the
// label's template says. A missing label is left alone.
inline void ShowPlain(const quill::engine::Ref<quill::ui::Text>& label, const std::string& text) {
    if (!label) return;
    label->richText = false;
    label->text = text;
}

}  // namespace Quillamor::UIs
