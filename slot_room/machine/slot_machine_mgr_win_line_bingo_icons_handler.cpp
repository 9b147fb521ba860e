#include "slot_room/machine/slot_machine_mgr_win_line_bingo_icons_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace PayLines = Quillamor::PayLines;

namespace {

void Toggle(SlotMachine_Slot& symbol, bool isForceToSwitchOn) {
    quill::engine::GameObject* object = symbol.gameObject();
    object->SetActive(isForceToSwitchOn || !object->activeSelf());
}

}  // namespace

bool SlotMachineMgr_WinLineBingoIconsHandler::HandleWinLineBingoIcons(const Quillamor::API::CreateSlotBetReply::ResponseData& reply) {
    _lastWinLineInfoDict = _curWinLineInfoDict;
    _curWinLineInfoDict = PayLines::CollectWinCells(reply, PayLines::TableInUse(), PayLines::WinCellKind::NotWild);
    return false;
}

void SlotMachineMgr_WinLineBingoIconsHandler::PerformBingoAnimation(int lineId) {
    _lineId = lineId;
    _isStartAnim = true;
    _tmpBreakTime = _breakTime;
    ToogleWinLineBingoIcons(_lastWinLineInfoDict, true);
    ToogleWinLineBingoIcons(_curWinLineInfoDict, true);
}

void SlotMachineMgr_WinLineBingoIconsHandler::StopBingoAnimation() {
    _isStartAnim = false;
    StopRoutine(_allLinesPasses);
    ToogleAllWinLineBingoIcons(_lastWinLineInfoDict, true);
    ToogleAllWinLineBingoIcons(_curWinLineInfoDict, true);
}

void SlotMachineMgr_WinLineBingoIconsHandler::PerformAllBingoAnimation() {
    _isStartAnim = true;
    _tmpBreakTime = _breakTime;
    StopRoutine(_allLinesPasses);
    _allLinesPasses = StartRoutine(AllLinesPasses());
}

quill::engine::Routine SlotMachineMgr_WinLineBingoIconsHandler::AllLinesPasses() {
    for (int pass = 0; pass < kAllLinesPasses; ++pass) {
        ToogleAllWinLineBingoIcons(_curWinLineInfoDict, false);
        co_await quill::engine::WaitForSeconds{kAllLinesPassGap};
    }
}

void SlotMachineMgr_WinLineBingoIconsHandler::ToogleWinLineBingoIcons(const Cells& cells, bool isForceToSwitchOn) {
    if (cells.empty()) return;
    const auto line = cells.find(_lineId);
    if (line == cells.end()) {
        if (&cells == &_curWinLineInfoDict)
            Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "lineId is not exist : " + std::to_string(_lineId));
        return;
    }
    for (SlotMachine_Slot* symbol : PayLines::CellSymbols(line->second)) Toggle(*symbol, isForceToSwitchOn);
}

void SlotMachineMgr_WinLineBingoIconsHandler::ToogleAllWinLineBingoIcons(const Cells& cells, bool isForceToSwitchOn) {
    std::vector<SlotMachine_Slot*> flipped;
    for (const auto& [lineId, lineCells] : cells)
        for (SlotMachine_Slot* symbol : PayLines::CellSymbols(lineCells)) {
            if (symbol->_isPerformingBingoAnimation) continue;
            symbol->_isPerformingBingoAnimation = true;
            flipped.push_back(symbol);
            Toggle(*symbol, isForceToSwitchOn);
        }
    for (SlotMachine_Slot* symbol : flipped) symbol->_isPerformingBingoAnimation = false;
}

void SlotMachineMgr_WinLineBingoIconsHandler::Update() {
    if (!_isStartAnim) return;
    _tmpBreakTime -= world().clock().deltaTime;
    if (_tmpBreakTime > 0) return;
    _tmpBreakTime = _breakTime;
    ToogleWinLineBingoIcons(_curWinLineInfoDict, false);
}
