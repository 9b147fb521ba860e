/*
 * Registers the booster popup's component type with the given world through the shared
 * registration template.
 */
#include "features/boosters/register_boosters_components.h"

#include "features/boosters/ui_popup_props.h"
#include "features/register_game_components.h"

namespace Quillamor::UIs {

void RegisterBoosterComponents(quill::engine::World& world) { RegisterGameComponents<UIPopupProps>(world); }

}  // namespace Quillamor::UIs
