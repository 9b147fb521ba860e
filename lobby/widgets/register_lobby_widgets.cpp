#include "lobby/widgets/register_lobby_widgets.h"

#include "core/framework/register_game_components.h"
#include "lobby/widgets/ui_common.h"
#include "lobby/widgets/ui_content_resizer.h"
#include "lobby/widgets/ui_element_base_lv_progress_bar.h"
#include "lobby/widgets/ui_element_base_vip_progress_bar.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "lobby/widgets/ui_element_player_icon.h"
#include "lobby/widgets/ui_element_url_image.h"
#include "lobby/widgets/ui_linear_content_resizer.h"
#include "lobby/widgets/wave.h"

namespace Quillamor::UIs {

void RegisterLobbyWidgetComponents(quill::engine::World& world) {
    RegisterGameComponents<UIElement_CountingText, UIElement_BaseLvProgressBar, UIElement_BaseVIPProgressBar, UIElement_PlayerIcon,
                           UIElement_URLImage, UIContentResizer, UIHorizontalContentResizer, UIVerticalContentResizer, Wave,
                           UICommon>(world);
}

}  // namespace Quillamor::UIs
