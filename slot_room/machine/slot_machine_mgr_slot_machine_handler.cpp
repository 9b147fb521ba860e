#include "slot_room/machine/slot_machine_mgr_slot_machine_handler.h"

#include <algorithm>

#include "core/analytics/game_analytics.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/resource_flight.h"
#include "platform/data/try_parse.h"
#include "server/records/create_slot_bet_reply.h"
#include "server/state/player_mgr.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/machine/slot_machine_mgr_spin_handler.h"
#include "slot_room/theme/room_theme_source.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLogError;
using Quillamor::Mgrs::GameLogWarning;

constexpr int kCells = SlotMachine::kVisibleCells;
constexpr int32_t kReportedLevelStep = 5;

// The cell of row `row` (0 the top) among a reel's points, which run from the bottom cell up.
const quill::engine::ObjectRef& Row(const std::array<quill::engine::ObjectRef, 3>& points, int row) {
    return points[static_cast<size_t>(kCells - 1 - row)];
}

void AppendRows(std::vector<quill::engine::ObjectRef>& list, const std::array<quill::engine::ObjectRef, 3>& points) {
    for (int row = 0; row < kCells; ++row) list.push_back(Row(points, row));
}

// The highest level the reply's level-up gifts reach; a level that does not parse counts as 0.
int32_t HighestLevel(const std::vector<Quillamor::API::CreateSlotBetReply::LevelUpGift>& gifts) {
    int32_t highest = 0;
    for (const auto& gift : gifts) {
        int32_t level = 0;
        quill::data::TryParse(gift.levelNumber, level);
        highest = std::max(highest, level);
    }
    return highest;
}

}  // namespace

void SlotMachineMgr_SlotMachineHandler::Awake() {
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISlotResultReceiver>(this);
}

void SlotMachineMgr_SlotMachineHandler::Init() {
    _slotPool.Init(_slotPrefab.Get());
    auto* themes = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>();
    auto theme = themes != nullptr ? themes->RoomTheme() : nullptr;
    if (theme == nullptr) GameLogWarning(DebugMsgCategory::GameSystem, "The reels have no theme; their symbols show no artwork");
    for (const auto& reel : _slotMachines)
        if (SlotMachine* machine = reel.Get()) machine->Init(_slotPool, theme);
    PrepareSlotRefPoints();
}

void SlotMachineMgr_SlotMachineHandler::PrepareSlotRefPoints() {
    _slotRefPoints.clear();
    _slotRefStartingPoints.clear();
    _slotRefEndingPoints.clear();
    if (_slotMachines.empty() || !_slotMachines.front() || !_slotMachines.back()) return;
    AppendRows(_slotRefStartingPoints, _slotMachines.front()->_last3SlotLRefPts);
    AppendRows(_slotRefEndingPoints, _slotMachines.back()->_last3SlotRRefPts);
    for (const auto& reel : _slotMachines)
        if (reel) AppendRows(_slotRefPoints, reel->_last3SlotRefPts);
}

std::vector<SlotMachine_Slot*> SlotMachineMgr_SlotMachineHandler::GetSlotsByType(SlotMachine_Slot::SlotType type) const {
    std::vector<SlotMachine_Slot*> slots;
    for (const auto& reel : _slotMachines) {
        if (!reel) continue;
        for (SlotMachine_Slot* slot : reel->_curSlotContainer)
            if (slot->slotType() == type) slots.push_back(slot);
    }
    return slots;
}

SlotMachine_Slot* SlotMachineMgr_SlotMachineHandler::GetSlotsByIndexs(int reelIndex, int reelSlotIndex) const {
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= _slotMachines.size()) return nullptr;
    SlotMachine* reel = _slotMachines[static_cast<size_t>(reelIndex)].Get();
    if (reel == nullptr || reelSlotIndex < 0 || static_cast<size_t>(reelSlotIndex) >= reel->_curSlotContainer.size()) return nullptr;
    return reel->_curSlotContainer[static_cast<size_t>(reelSlotIndex)];
}

void SlotMachineMgr_SlotMachineHandler::PrepareLast3SlotIcons(const ResponseData& reply) {
    if (reply.reel.size() < _slotMachines.size())
        GameLogWarning(DebugMsgCategory::GameInfo, "The spin result names " + std::to_string(reply.reel.size()) + " reels of " +
                                                       std::to_string(_slotMachines.size()) + "; the others show filler");
    for (size_t i = 0; i < _slotMachines.size(); ++i) {
        SlotMachine* reel = _slotMachines[i].Get();
        if (reel == nullptr) continue;
        ReelLines line = i < reply.reel.size() ? reply.reel[i].line : ReelLines{};
        if (i < reply.reel.size() && line.size() < static_cast<size_t>(kCells))
            GameLogWarning(DebugMsgCategory::GameInfo, "The spin result names " + std::to_string(line.size()) +
                                                           " symbols for reel " + std::to_string(i) + "; the others show filler");
        reel->PrepareLast3SlotIcons(std::move(line));
    }
}

void SlotMachineMgr_SlotMachineHandler::StopSpin(std::shared_ptr<ResponseData> reply) {
    if (reply == nullptr) return;
    ReportLevelUp(*reply);
    PlayPiggyBank(*reply);
    if (SlotMachineMgr_SpinHandler* handler = RunningSpinHandler()) {
        handler->StopSpin(std::move(reply));
    } else {
        GameLogWarning(DebugMsgCategory::GameInfo, "A spin result arrived while no spin runs; the reels stay as they are");
    }
}

// Every fifth level reached goes to the analytics service. The game store has just taken this
// reply, so its level-up gifts are the store's current ones.
void SlotMachineMgr_SlotMachineHandler::ReportLevelUp(const ResponseData& reply) const {
    if (reply.levelUpGifts.empty()) return;
    const int32_t level = HighestLevel(reply.levelUpGifts);
    if (level % kReportedLevelStep != 0) return;
    using Quillamor::Mgrs::PlayerMgr;
    auto* profile = PlayerMgr::Find(&PlayerMgr::_playerProfileHandler);
    const std::string playerId = profile != nullptr && profile->_playerProfile ? profile->_playerProfile->playerId : std::string();
    Quillamor::GameAnalytics::Of(world()).LogEvent(
        Quillamor::GameAnalytics::kEventLevelUp,
        {{Quillamor::GameAnalytics::kParameterLevel, int64_t{level}}, {"user_id", playerId}});
}

void SlotMachineMgr_SlotMachineHandler::PlayPiggyBank(const ResponseData& reply) {
    if (!reply.piggyBank || reply.piggyBank->amount.empty() || reply.piggyBank->amount == "0") return;
    auto* flight = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IResourceFlight>();
    if (flight == nullptr) return;
    quill::data::Decimal amount;
    quill::data::TryParse(reply.piggyBank->amount, amount);
    flight->PlayPiggyBank(amount);
}

SlotMachineMgr_SpinHandler* SlotMachineMgr_SlotMachineHandler::RunningSpinHandler() const {
    auto* machine = SlotMachineMgr::instance();
    if (machine == nullptr) return nullptr;
    for (SlotMachineMgr_SpinHandler* handler : {machine->_spinHandler.Get(), static_cast<SlotMachineMgr_SpinHandler*>(machine->_autoSpinHandler.Get())})
        if (handler != nullptr && handler->IsProcessingSpin()) return handler;
    return nullptr;
}

void SlotMachineMgr_SlotMachineHandler::AutoSpin(int32_t autoSpinTimes) {
    auto* machine = SlotMachineMgr::instance();
    SlotMachineMgr_AutoSpinHandler* autoSpin = machine != nullptr ? machine->_autoSpinHandler.Get() : nullptr;
    auto* bets = Quillamor::Mgrs::SlotMgr::Interaction();
    if (autoSpin == nullptr || bets == nullptr) {
        GameLogError(DebugMsgCategory::GameInfo, "The room has no auto-spin handler or no lines and bet; auto-spin does not start");
        return;
    }
    if (SlotMachineMgr::IsMachineBusy() || !bets->IsReadyToSpin()) return;
    autoSpin->AutoSpin(autoSpinTimes);
}
