#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

// A template shipped in the application's content folder (`relativePath` below it), registered in
// the world's assets under `name`. Null, with an error on the console, when the file cannot be read
// or is not a template. The assets it names must be registered first.
std::shared_ptr<quill::engine::Template> LoadContentTemplate(quill::engine::World& world, std::string_view name,
                                                             std::string_view relativePath);

}  // namespace Quillamor::Mgrs
