#include "slot_room/machine/slot_machine_mgr_scatter_handler.h"

#include "server/records/create_slot_bet_reply.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/machine/special_symbol_animation.h"
#include "slot_room/theme/scene_slot_config.h"

void SlotMachineMgr_ScatterHandler::HandleScatter(const Quillamor::API::CreateSlotBetReply::ResponseData& reply) {
    const auto announced = Quillamor::Mgrs::ParsedOrZero<int32_t>(reply.freeSpin);
    if (announced > 0) _tmpScattersLeft = announced;
}

void SlotMachineMgr_ScatterHandler::IncreaseScatterCount() {
    if (_tmpScattersLeft <= 0) return;
    _scattersLeft += _tmpScattersLeft;
    _tmpScattersLeft = 0;
}

void SlotMachineMgr_ScatterHandler::SetAnimation(const std::vector<SlotMachine_Slot*>& slots) {
    Quillamor::Mgrs::Machine::AnimateSpecialSymbols(_frameAnimator.Get(), &SceneSlotConfig::_scatterSprites, slots);
}

void SlotMachineMgr_ScatterHandler::RemoveRequiredUpdateImages() {
    Quillamor::Mgrs::Machine::StopSpecialSymbols(_frameAnimator.Get());
}
