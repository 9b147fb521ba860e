#include "slot_room/machine/slot_machine_mgr_bonus_handler.h"

#include "core/debug/game_log.h"
#include "platform/data/decimal.h"
#include "server/records/create_slot_bet_reply.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/machine/special_symbol_animation.h"
#include "slot_room/theme/scene_slot_config.h"

bool SlotMachineMgr_BonusHandler::HandleBonus(const Quillamor::API::CreateSlotBetReply::ResponseData& reply) {
    using Quillamor::Mgrs::DebugMsgCategory;
    Quillamor::Mgrs::GameLog(DebugMsgCategory::GameSystem, "HandleBonus");
    if (!reply.bonus || reply.bonus->level.empty()) {
        Quillamor::Mgrs::GameLog(DebugMsgCategory::GameSystem, "No bonus");
        _isBonus = false;
        return false;
    }
    const auto reward = Quillamor::Mgrs::ParsedOrZero<quill::data::Decimal>(reply.bonus->totalReward);
    Quillamor::Mgrs::GameLog(DebugMsgCategory::GameSystem, "Has bonus : " + reward.ToString());
    _isBonus = true;
    return true;
}

void SlotMachineMgr_BonusHandler::SetAnimation(const std::vector<SlotMachine_Slot*>& slots) {
    Quillamor::Mgrs::Machine::AnimateSpecialSymbols(_frameAnimator.Get(), &SceneSlotConfig::_bonusSprites, slots);
}

void SlotMachineMgr_BonusHandler::RemoveRequiredUpdateImages() {
    Quillamor::Mgrs::Machine::StopSpecialSymbols(_frameAnimator.Get());
}
