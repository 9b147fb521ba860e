#include "slot_room/panels/in_game_panels_content.h"

#include <string>

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "core/popups/plain_pictures.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "slot_room/panels/in_game_panel_btns.h"
#include "slot_room/panels/in_game_panel_slide.h"
#include "slot_room/panels/tournament_timer.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking.h"
#include "slot_room/panels/ui_in_game_jackpot_n_ranking_ranking_slot.h"
#include "slot_room/panels/ui_in_game_room_theme_jackpot.h"
#include "slot_room/panels/ui_in_game_room_theme_jackpot_info.h"

namespace Quillamor::Mgrs {

namespace {

// Each panel slides open or closed over a third of a second and rests where that left it.
constexpr std::string_view kPanelMachine = R"({
  "defaultState": "Rest",
  "states": [
    { "name": "Rest" },
    { "name": "OnOpen", "clip": "OnOpen", "length": 0.35, "behaviours": [ "InGamePanelSlide" ] },
    { "name": "OnClose", "clip": "OnClose", "length": 0.35, "behaviours": [ "InGamePanelSlide" ] }
  ]
})";

// No art ships yet: the row backgrounds, the stage pictures of the open button and the mark are
// plain colours that tell them apart.
constexpr PlainPicture kPanelPictures[] = {
    {"tour_row_odd", 0xFF2A2350u},      {"tour_row_even", 0xFF352C63u},  {"tour_row_player", 0xFF8A5A12u},
    {"tour_btn_time_left", 0xFF2E9E4Fu}, {"tour_btn_next_tour", 0xFF3A6FC4u}, {"tour_btn_tour_end", 0xFFC2362Fu},
};


template <class Panel>
Panel* BuildPanel(quill::engine::World& world, std::string_view name, std::string_view path, quill::engine::GameObject* layer) {
    auto description = LoadContentTemplate(world, name, path);
    if (description == nullptr) return nullptr;
    quill::engine::GameObject* panel = world.Instantiate(*description, layer);
    panel->SetActive(false);
    return panel->GetComponent<Panel>();
}

}  // namespace

void RegisterInGamePanelComponents(quill::engine::World& world) {
    using namespace Quillamor::UIs;
    using namespace Quillamor::Events;
    RegisterGameComponents<UIInGameJackpotNRanking, UIInGameJackpotNRanking_RankingSlot, TournamentTimer, UIInGameRoomThemeJackpot,
                           UIInGameRoomThemeJackpotInfo, InGamePanelSlideRange, Event_UIInGameJackpotNRanking_OpenBtn,
                           Event_UIInGameRoomThemeJackpot_OpenBtn, Event_UIInGameRoomThemeJackpot_showInfoBtn>(world);
    quill::anim::Animation(world).behaviours().Register<InGamePanelSlide>();
}

void BuildInGamePanels(quill::engine::World& world, quill::engine::GameObject* layer, UIMgr_UIViewHandler::UIContainer& container) {
    AddPlainPictures(world, kPanelPictures);
    quill::anim::AddMachineTo(world, "InGamePanel", kPanelMachine);
    if (LoadContentTemplate(world, kRankingRowTemplate, "widgets/UIInGameJackpotNRanking_RankingSlot.template.json") == nullptr) return;
    container._inGameJackpotNRankingUI = BuildPanel<Quillamor::UIs::UIInGameJackpotNRanking>(
        world, kTournamentPanelTemplate, "widgets/UIInGameJackpotNRanking.template.json", layer);
    container._inGameRoomThemeJackpotUI = BuildPanel<Quillamor::UIs::UIInGameRoomThemeJackpot>(
        world, kThemeJackpotPanelTemplate, "widgets/UIInGameRoomThemeJackpot.template.json", layer);
}

}  // namespace Quillamor::Mgrs
