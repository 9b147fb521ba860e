#pragma once

#include <memory>

#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

// The alert's template, "popups/UIPopupError.template.json" in the content folder, with the
// pictures it names registered before it. Null, with an error on the console, when it cannot be
// loaded.
std::shared_ptr<quill::engine::Template> LoadAlertTemplate(quill::engine::World& world);

}  // namespace Quillamor::Mgrs
