#pragma once

namespace quill::engine {
class ComponentRegistry;
}

namespace quill::ui {

// Registers every UI component type for templates; all of them may come in content bundles (they
// carry data only).
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace quill::ui
