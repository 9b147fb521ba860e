#include "slot_room/scene/register_slot_scene_components.h"

#include "core/framework/register_game_components.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"
#include "slot_room/machine/pay_line_prefab.h"
#include "slot_room/machine/slot_machine.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/machine/slot_machine_mgr_auto_spin_handler.h"
#include "slot_room/machine/slot_machine_mgr_bonus_handler.h"
#include "slot_room/machine/slot_machine_mgr_scatter_handler.h"
#include "slot_room/machine/slot_machine_mgr_slot_machine_handler.h"
#include "slot_room/machine/slot_machine_mgr_spin_handler.h"
#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/sprite_frame_animator.h"
#include "slot_room/scene/pre_slot_scene_mgr.h"
#include "slot_room/scene/slot_scene_mgr.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_image_swape.h"
#include "slot_room/scene/slot_scene_mgr_free_spin_effect_image_switch_on.h"

namespace Quillamor::UIs {

namespace {

// Theme content takes only typed field values: images, objects of its own tree and its record.
template <class... Components>
void RegisterThemeContentComponents(quill::engine::World& world) {
    constexpr bool kInBundles = true;
    (world.registry().Register<Components>(kInBundles), ...);
}

}  // namespace

void RegisterSlotSceneComponents(quill::engine::World& world) {
    using namespace Quillamor::Mgrs;
    RegisterGameComponents<PreSlotSceneMgr, SlotMachineMgr, SlotMachineMgr_SlotMachineHandler, SlotMachineMgr_SpinHandler,
                           SlotMachineMgr_AutoSpinHandler, SlotMachineMgr_ScatterHandler, SlotMachineMgr_BonusHandler, SlotMachine,
                           SlotMachine_Slot, SpriteFrameAnimator, SlotMachineMgr_SlotMachinePayLineHandler, SlotMachineMgr_ShowPayLineHandler,
                           SlotMachineMgr_PayLineColoringHandler, SlotMachineMgr_WildHandler, SlotMachineMgr_WinLineBingoIconsHandler, SlotMgr,
                           SlotMgr_SlotInteractionHandler>(world);
    // The game-config bundle carries the pay-line template: its fields are its own segments and numbers.
    world.registry().Register<PayLinePrefab>(true);
    RegisterThemeContentComponents<SlotSceneMgr, SlotSceneMgr_ChangeSkinHandler, SlotSceneMgr_FreeSpinEffectHandler,
                                   SlotSceneMgr_FreeSpinEffect_Base, SlotSceneMgr_FreeSpinEffect_ImageSwape,
                                   SlotSceneMgr_FreeSpinEffect_ImageSwitchOn>(world);
}

}  // namespace Quillamor::UIs
