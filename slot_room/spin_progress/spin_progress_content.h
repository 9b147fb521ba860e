#pragma once

#include <string_view>

#include "core/ui/view_handler.h"

namespace quill::engine {
class GameObject;
class World;
}  // namespace quill::engine

namespace Quillamor::Mgrs {

// The spin-progress panel's template (`content/widgets/`) and the full-bar effect a theme's bar
// names.
inline constexpr std::string_view kSpinProgressPanelTemplate = "UIInGameRoomSpinProgress";
inline constexpr std::string_view kSpinProgressFullFxTemplate = "UIInGameRoomSpinProgress_FullFx";

// Makes the panel buildable from its template, and the bar with its feature handlers and gift
// button buildable from a theme's bundle (they take typed field values only), with the bars'
// plain pictures.
void RegisterSpinProgressComponents(quill::engine::World& world);
// Builds the panel under `layer`, hidden until a room shows it, with the full-bar effect the bars
// name, and sets it in the view handler's container. A template that cannot be
// read leaves the panel unset (logged).
void BuildSpinProgressPanel(quill::engine::World& world, quill::engine::GameObject* layer, UIMgr_UIViewHandler::UIContainer& container);

}  // namespace Quillamor::Mgrs
