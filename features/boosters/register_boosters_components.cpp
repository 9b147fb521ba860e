#include "features/boosters/register_boosters_components.h"

#include "core/framework/register_game_components.h"
#include "features/boosters/event_ui_popup_props_props_select_btn.h"
#include "features/boosters/event_ui_popup_props_props_use_btn.h"
#include "features/boosters/event_ui_popup_props_toggle_panel_btn.h"
#include "features/boosters/props_pictures.h"
#include "features/boosters/ui_popup_props.h"
#include "features/boosters/ui_popup_props_used_asset_effect_count_down_text.h"

namespace Quillamor::UIs {

void RegisterBoosterComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupProps, UIPopupProps_UsedAssetEffectCountDownText, Quillamor::Events::EventUIPopupProps_PropsSelectBtn,
                           Quillamor::Events::EventUIPopupProps_PropsUseBtn, Quillamor::Events::EventUIPopupProps_TogglePanelBtn>(world);
    AddPropsPictures(world);
}

}  // namespace Quillamor::UIs
