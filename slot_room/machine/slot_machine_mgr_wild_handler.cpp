#include "slot_room/machine/slot_machine_mgr_wild_handler.h"

#include "slot_room/machine/special_symbol_animation.h"
#include "slot_room/theme/scene_slot_config.h"

namespace PayLines = Quillamor::PayLines;

bool SlotMachineMgr_WildHandler::HandleWilds(const Quillamor::API::CreateSlotBetReply::ResponseData& reply) {
    _winLineInfoDict = PayLines::CollectWinCells(reply, PayLines::TableInUse(), PayLines::WinCellKind::Wild);
    return false;
}

bool SlotMachineMgr_WildHandler::PerformWildAnimationInAllLines() {
    std::vector<SlotMachine_Slot*> symbols;
    for (const auto& [lineId, cells] : _winLineInfoDict) {
        const auto line = PayLines::CellSymbols(cells);
        symbols.insert(symbols.end(), line.begin(), line.end());
    }
    if (symbols.empty()) return false;
    SetAnimation(symbols);
    return true;
}

void SlotMachineMgr_WildHandler::PerformWildAnimationInSpecificLine(int lineId) {
    const auto found = _winLineInfoDict.find(lineId);
    if (found == _winLineInfoDict.end()) return;
    RemoveRequiredUpdateImages();
    const auto symbols = PayLines::CellSymbols(found->second);
    if (!symbols.empty()) SetAnimation(symbols);
}

void SlotMachineMgr_WildHandler::SetAnimation(const std::vector<SlotMachine_Slot*>& slots) {
    Quillamor::Mgrs::Machine::AnimateSpecialSymbols(_frameAnimator.Get(), &SceneSlotConfig::_wildSprites, slots);
}

void SlotMachineMgr_WildHandler::RemoveRequiredUpdateImages() {
    Quillamor::Mgrs::Machine::StopSpecialSymbols(_frameAnimator.Get());
}
