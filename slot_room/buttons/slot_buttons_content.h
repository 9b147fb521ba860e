#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/template.h"

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

// The in-room bottom bar's slot buttons (`content/widgets/UIInGameSlotButtons.template.json`):
// lines and bet with their values, the total bet, max bet, pay table, props, the spin button
// with its counters, and the auto-spin table over it.
inline constexpr std::string_view kSlotButtonsTemplate = "UIInGameSlotButtons";

// Makes the buttons buildable from the game's templates.
void RegisterSlotButtonComponents(quill::engine::World& world);
// Registers the spin button's pictures and the template; null (logged) when the template cannot
// be read. The counters are the lobby's counting texts, registered first.
std::shared_ptr<quill::engine::Template> LoadSlotButtonsContent(quill::engine::World& world);

}  // namespace Quillamor::Mgrs
