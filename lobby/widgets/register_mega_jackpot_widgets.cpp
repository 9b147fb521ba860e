#include "lobby/widgets/register_mega_jackpot_widgets.h"

#include "core/framework/register_game_components.h"
#include "lobby/widgets/image_number_text.h"
#include "lobby/widgets/image_text_handler.h"
#include "lobby/widgets/mega_jackpot_counter.h"
#include "lobby/widgets/mega_jackpot_counter_string.h"

namespace Quillamor::UIs {

void RegisterMegaJackpotWidgetComponents(quill::engine::World& world) {
    RegisterGameComponents<MegaJackpotCounter, MegaJackpotCounterString, ImageTextHandler, ImageNumberText>(world);
}

}  // namespace Quillamor::UIs
