#include "features/inbox/tab_panels.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void ShowOnlyTab(const std::vector<quill::engine::ObjectRef>& panels, size_t shown) {
    for (size_t i = 0; i < panels.size(); ++i) {
        quill::engine::GameObject* panel = panels[i].Get();
        if (panel != nullptr && panel->activeSelf() != (i == shown)) panel->SetActive(i == shown);
    }
}

}  // namespace Quillamor::UIs
