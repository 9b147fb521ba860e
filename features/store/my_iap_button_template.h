#pragma once

#include <memory>

#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

// The purchase button the selling popups place (`content/widgets/MyIAPButton.template.json`): a
// coin package with its title, the store's description and price, the VIP points, the hot-sale
// and best-value badges, and the light and sparkles of the coins tab. Registers what it names;
// null, with a console error, when the file cannot be read.
std::shared_ptr<quill::engine::Template> LoadIAPButtonTemplate(quill::engine::World& world);
