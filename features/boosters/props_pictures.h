#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// The booster popup's pictures, registered in the world's assets under the names its template uses.
void AddPropsPictures(quill::engine::World& world);

}  // namespace Quillamor::UIs
