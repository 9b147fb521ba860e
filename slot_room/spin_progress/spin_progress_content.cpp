#include "slot_room/spin_progress/spin_progress_content.h"

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "core/popups/plain_pictures.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "slot_room/spin_progress/event_ui_in_game_room_spin_progress_redeem_gift.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_enable_button_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_pencent_text_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_slide_image_fill_amt_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_slide_move_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_step_move_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_swap_finished_sprite_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_swape_sprite_handler.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_switch_object_handler.h"

namespace Quillamor::Mgrs {

namespace {

// No art ships yet: the bars' pictures are plain colours, the stages of the swapped sprite going
// from cool to warm.
constexpr PlainPicture kBarPictures[] = {
    {"spin_progress_stage_1", 0xFF3A6FC4u}, {"spin_progress_stage_2", 0xFF8E44ADu},
    {"spin_progress_stage_3", 0xFFE67E22u}, {"spin_progress_full", 0xFFF1C40Fu},
};

}  // namespace

void RegisterSpinProgressComponents(quill::engine::World& world) {
    using namespace Quillamor::UIs;
    RegisterGameComponents<UIInGameRoomSpinProgress>(world);
    constexpr bool kInBundles = true;
    auto& registry = world.registry();
    registry.Register<UIInGameRoomSpinProgress_BaseProgressBarHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_BaseFeatureHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeaturePencentTextHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureSlideMoveHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureStepMoveHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler>(kInBundles);
    registry.Register<UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler>(kInBundles);
    registry.Register<Quillamor::Events::Event_UIInGameRoomSpinProgress_RedeemGift>(kInBundles);
    AddPlainPictures(world, kBarPictures);
}

void BuildSpinProgressPanel(quill::engine::World& world, quill::engine::GameObject* layer, UIMgr_UIViewHandler::UIContainer& container) {
    if (LoadContentTemplate(world, kSpinProgressFullFxTemplate, "widgets/UIInGameRoomSpinProgress_FullFx.template.json") == nullptr) return;
    auto description = LoadContentTemplate(world, kSpinProgressPanelTemplate, "widgets/UIInGameRoomSpinProgress.template.json");
    if (description == nullptr) return;
    // The template's root is inactive: the panel first wakes when a room shows it.
    quill::engine::GameObject* panel = world.Instantiate(*description, layer);
    container._inGameRoomSpinProgressUI = panel->GetComponent<Quillamor::UIs::UIInGameRoomSpinProgress>();
}

}  // namespace Quillamor::Mgrs
