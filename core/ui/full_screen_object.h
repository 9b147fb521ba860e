#pragma once

#include <string>

namespace quill::engine {
class GameObject;
class World;
}  // namespace quill::engine

namespace Quillamor::UIs {

// A UI object whose rect covers its parent's (the screen for a root).
quill::engine::GameObject* CreateFullScreenObject(quill::engine::World& world, std::string name,
                                                  quill::engine::GameObject* parent);

}  // namespace Quillamor::UIs
