#include "core/popups/instantiate_widget.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::Mgrs {

quill::engine::GameObject* InstantiateWidgetObject(quill::engine::World& world, const quill::engine::Template& prefab,
                                                   quill::engine::GameObject* parent, float side, std::string_view what,
                                                   bool (*hasWidget)(const quill::engine::GameObject&)) {
    quill::engine::GameObject* made = world.Instantiate(prefab, parent);
    if (made == nullptr || !hasWidget(*made)) {
        GameLogError(DebugMsgCategory::UI, "The " + std::string(what) + " template makes no widget of its kind");
        if (made != nullptr) world.Destroy(made);
        return nullptr;
    }
    made->transform().localScale = {1, 1, 1};
    made->transform().localPosition = {0, 0, 0};
    if (auto* rect = made->GetComponent<quill::ui::RectTransform>()) rect->sizeDelta = {side, side};
    return made;
}

}  // namespace Quillamor::Mgrs
