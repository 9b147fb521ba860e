#pragma once

#include <memory>

#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// The player icon's template from the content folder, with what it names registered first: the
// button machines ("OnClick" on the face; "Attact", "OnClick" and "Sent Gift" on the gift), the
// default face, the gift pictures and one VIP frame per VIP level (0 to 10). Null, with an error
// on the console, when the file cannot be read.
std::shared_ptr<quill::engine::Template> LoadPlayerIconTemplate(quill::engine::World& world);

}  // namespace Quillamor::UIs
