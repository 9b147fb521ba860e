#include "slot_room/machine/slot_machine_mgr_show_pay_line_handler.h"

#include <string>
#include <vector>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/records/create_slot_bet_reply.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/machine/machine_surroundings.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace {

using WinLines = std::vector<Quillamor::API::CreateSlotBetReply::WinLine>;

// The current result's win lines; none without a result.
const WinLines& CurrentWinLines() {
    static const WinLines kNone;
    using Quillamor::Mgrs::GameMgr;
    const auto* results = GameMgr::Find(&GameMgr::_casinoRoomSlotBetHandler);
    return results != nullptr && results->_curSlotGameInfo != nullptr ? results->_curSlotGameInfo->winPayLine : kNone;
}

int LineId(const Quillamor::API::CreateSlotBetReply::WinLine& win) { return Quillamor::Mgrs::ParsedOrZero<int>(win.line_id); }

SlotMachineMgr& Mgr() { return *SlotMachineMgr::instance(); }

// The drawn line of a win line; null when the room has none for it.
PayLinePrefab* DrawnLine(int lineId) {
    const auto* lines = SlotMachineMgr::instance() != nullptr ? Mgr()._slotMachinePayLineHandler.Get() : nullptr;
    return lines != nullptr ? lines->Instance(lineId) : nullptr;
}

void ShowFromStart(PayLinePrefab& line) {
    line.gameObject()->SetActive(true);
    line.Reset();
    line.StartColorSwaping();
}

}  // namespace

void SlotMachineMgr_ShowPayLineHandler::ShowPayLine(bool isSetColor) {
    const WinLines& wins = CurrentWinLines();
    auto* colours = isSetColor && SlotMachineMgr::instance() != nullptr ? Mgr()._payLineColoringHandler.Get() : nullptr;
    for (const auto& win : wins) {
        PayLinePrefab* line = DrawnLine(LineId(win));
        if (line == nullptr) {
            if (isSetColor)
                Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::GameSystem,
                                                "The win line '" + win.line_id + "' has no drawn pay line; it is not shown");
            continue;
        }
        if (isSetColor) {
            if (auto colour = colours != nullptr ? colours->GetWinLineColor() : std::nullopt) line->_lineColor = *colour;
            continue;
        }
        if (wins.size() >= 2) line->Reset();
        line->gameObject()->SetActive(true);
        line->StartColorSwaping();
    }
}

void SlotMachineMgr_ShowPayLineHandler::ShowSpecificWinPayLine(int winPayLineId) {
    for (const auto& win : CurrentWinLines()) {
        PayLinePrefab* line = DrawnLine(LineId(win));
        if (line == nullptr) continue;
        if (LineId(win) == winPayLineId) {
            ShowFromStart(*line);
        } else {
            line->StopShowing();
        }
    }
}

void SlotMachineMgr_ShowPayLineHandler::StartWinPayLineAnim() {
    _isShownWinPayLineAnim = true;
    _lastWinPayLineArrayIndex = static_cast<int32_t>(CurrentWinLines().size());
}

void SlotMachineMgr_ShowPayLineHandler::SwapeSpecificWinPayLine() {
    const WinLines& wins = CurrentWinLines();
    if (wins.empty()) return;
    const size_t next = static_cast<size_t>(_lastWinPayLineArrayIndex + 1);
    if (next >= wins.size()) {
        ShowAllLinesPhase();
        return;
    }
    _lastWinPayLineArrayIndex = static_cast<int32_t>(next);
    const int lineId = LineId(wins[next]);
    ShowSpecificWinPayLine(lineId);
    SlotMachineMgr& mgr = Mgr();
    if (auto* wilds = mgr._wildHandler.Get()) wilds->PerformWildAnimationInSpecificLine(lineId);
    if (auto* blinks = mgr._winlineBingoIconsHandler.Get()) {
        blinks->StopBingoAnimation();
        blinks->PerformBingoAnimation(lineId);
    }
}

// The wild sound plays at the first all-lines phase of a spin that finds wilds, and only then.
void SlotMachineMgr_ShowPayLineHandler::ShowAllLinesPhase() {
    ShowPayLine(false);
    _lastWinPayLineArrayIndex = -1;
    SlotMachineMgr& mgr = Mgr();
    auto* wilds = mgr._wildHandler.Get();
    if (wilds != nullptr && wilds->PerformWildAnimationInAllLines() && !_isPlayedOnceWildSFX) {
        Quillamor::Mgrs::Machine::PlaySound(Quillamor::Mgrs::SFXClipType::WildWinClip);
        _isPlayedOnceWildSFX = true;
    }
    if (auto* blinks = mgr._winlineBingoIconsHandler.Get()) blinks->PerformAllBingoAnimation();
}

void SlotMachineMgr_ShowPayLineHandler::ResetPayLineAnimation() {
    _isShownWinPayLineAnim = false;
    _tmpWinPayLineAnimTime = 0;
    _tmpDelayWinPayLineAnimTime = 0;
    _lastWinPayLineArrayIndex = -1;
    _isPlayedOnceWildSFX = false;
}

void SlotMachineMgr_ShowPayLineHandler::DisableAllPayLineInstances() {
    const auto* lines = SlotMachineMgr::instance() != nullptr ? Mgr()._slotMachinePayLineHandler.Get() : nullptr;
    if (lines == nullptr) return;
    for (const auto& instance : lines->_paylinePrefabInstances) {
        PayLinePrefab* line = instance.Get();
        if (line == nullptr) continue;
        line->Reset();
        line->gameObject()->SetActive(false);
    }
}

void SlotMachineMgr_ShowPayLineHandler::StopShownLines() {
    for (const auto& win : CurrentWinLines())
        if (PayLinePrefab* line = DrawnLine(LineId(win))) line->StopShowing();
}

void SlotMachineMgr_ShowPayLineHandler::Update() {
    if (!_isShownWinPayLineAnim || SlotMachineMgr::instance() == nullptr) return;
    const float dt = world().clock().deltaTime;
    if (_tmpWinPayLineAnimTime > 0) {
        _tmpWinPayLineAnimTime -= dt;
        return;
    }
    if (!_isCalled) {
        if (_lastWinPayLineArrayIndex == -1) _tmpDelayWinPayLineAnimTime *= 2;
        StopShownLines();
        _isCalled = true;
    }
    if (_tmpDelayWinPayLineAnimTime > 0) {
        _tmpDelayWinPayLineAnimTime -= dt;
        return;
    }
    _isCalled = false;
    _tmpWinPayLineAnimTime = _winPayLineAnimTime;
    _tmpDelayWinPayLineAnimTime = _delayWinPayLineAnimTime;
    SwapeSpecificWinPayLine();
}
