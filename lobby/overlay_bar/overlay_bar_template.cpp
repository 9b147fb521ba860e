#include "lobby/overlay_bar/overlay_bar_template.h"

#include <string_view>

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "lobby/effects/register_lobby_effects.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_flow_buttons.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_info_box_buttons.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_popup_buttons.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_piggy_bank_notice.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_profile_btn.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_timer_gift_btn.h"
#include "lobby/overlay_bar/info_box_clips.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar_pictures.h"
#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar_prop_count_down.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_bottom_bar_mega_jackpot_handler.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_buy_btn_handler.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_lv_bar_info_box.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_vp_bar_info_box.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_templates.h"
#include "lobby/effects/register_tween_presets.h"
#include "lobby/widgets/glyph_sprites.h"
#include "lobby/widgets/player_icon_template.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "lobby/widgets/register_mega_jackpot_widgets.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {
namespace {

// Closed until opened; each clip takes 0.2 s and the box stays as its clip left it, so the
// current state tells whether it is open.
constexpr std::string_view kInfoBoxMachine = R"({
  "defaultState": "Closed",
  "states": [
    { "name": "Closed" },
    { "name": "OnOpen", "clip": "OnOpen", "length": 0.2, "behaviours": ["InfoBoxOpenClip"] },
    { "name": "OnClose", "clip": "OnClose", "length": 0.2, "behaviours": ["InfoBoxCloseClip"] }
  ],
  "transitions": []
})";

// The sprites of the bottom bar's mega-jackpot sprite row.
constexpr std::string_view kMegaJackpotDigits = "widgets/MegaJackpotDigits.json";


}  // namespace

void RegisterOverlayBarComponents(quill::engine::World& world) {
    using namespace Quillamor::Events::UIOverlayBar::TopBar;
    RegisterLobbyWidgetComponents(world);
    RegisterMegaJackpotWidgetComponents(world);
    RegisterTweenPresetComponents(world);
    RegisterLobbyEffectComponents(world);  // the template's displays collect flying icons
    RegisterGameComponents<UIOverlayBar_LobbyBottomBar_MegaJackpotHandler>(world);
    RegisterGameComponents<UIOverlayBar, UIOverlayBar_LobbyTopBar, UIOverlayBar_LobbyBottomBar, UIOverlayBar_InGameBottomBar,
                           UIOverlayBar_InGameBottomBar_PropCountDown, UIOverlayBar_LobbyTopBar_BuyBtnHandler,
                           UIOverlayBar_LobbyTopBar_ProgressBarInfoBox, UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox,
                           UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox, EventUIOverlayBarBuyBtn, EventUIOverlayBarStore,
                           EventUIOverlayBarDealBtn, EventUIOverlayBarVPBarBuyVIPBtn, EventUIOverlayBarFriendList, EventUIOverlayBarSettingBtn,
                           EventUIOverlayBottomBarRanking, EventUIOverlayBarExpBarBtn, EventUIOverlayBarVPBarBtn, EventUIOverlayBottomBarMission,
                           EventUIOverlayBarLuckyWheelBtn, EventUIOverlayBarMailBoxBtn, EventUIOverlayBarPiggyBankBtn,
                           Quillamor::Events::UIs::UIOverlayBar::TopBar::EventUIOverlayBarProfileBtn, EventUIOverlayBarTimerGiftBtn,
                           EventUIOverlayBarTimerGiftBtn_EffectScaler, EventUIOverlayBarPiggyBankNotice>(world);
    RegisterNoticeBarComponents(world);
    quill::anim::BehaviourRegistry& behaviours = quill::anim::Animation(world).behaviours();
    behaviours.Register<InfoBoxOpenClip>();
    behaviours.Register<InfoBoxCloseClip>();
}

UIOverlayBar* BuildOverlayBar(quill::engine::World& world, quill::engine::GameObject* layer) {
    RegisterOverlayBarComponents(world);
    quill::anim::AddMachineTo(world, "OverlayBarInfoBox", kInfoBoxMachine);
    AddInGameBottomBarContent(world);
    if (LoadPlayerIconTemplate(world) == nullptr || !LoadNoticeBoxTemplates(world)) return nullptr;
    AddGlyphSprites(world, kMegaJackpotDigits);
    auto description = Quillamor::Mgrs::LoadContentTemplate(world, "UIOverlayBar", "screens/UIOverlayBar.template.json");
    if (description == nullptr) return nullptr;
    quill::engine::GameObject* bar = world.Instantiate(*description, layer);
    if (bar == nullptr) return nullptr;
    bar->SetActive(false);
    return bar->GetComponent<UIOverlayBar>();
}

}  // namespace Quillamor::UIs
