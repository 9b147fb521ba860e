#include "slot_room/machine/slot_machine_mgr_spin_handler.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/debug/game_log.h"
#include "server/records/create_slot_bet_reply.h"
#include "slot_room/machine/machine_parts.h"
#include "slot_room/machine/machine_requests.h"
#include "slot_room/machine/machine_surroundings.h"

namespace {

namespace Machine = Quillamor::Mgrs::Machine;
using Quillamor::Mgrs::DebugMsgCategory;
using quill::engine::WaitForSeconds;

constexpr float kFirstStopDelay = 0.5f;
constexpr float kStopGap = 0.5f;
constexpr float kFeverStopGap = 1.8f;
constexpr float kSyncDelay = 0.1f;

bool IsScatterName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find('s') != std::string::npos;
}

std::vector<SlotMachine*> ReelList() {
    std::vector<SlotMachine*> reels;
    for (const auto& reel : Machine::Reels()._slotMachines)
        if (reel) reels.push_back(reel.Get());
    return reels;
}

// A second scatter on a reel lets it sound the near miss and puts every later reel into fever;
// on the last reel it puts that reel itself into fever, with no sound.
void AnticipateScatters(const Quillamor::API::CreateSlotBetReply::ResponseData& reply) {
    const std::vector<SlotMachine*> reels = ReelList();
    int scatters = 0;
    const SlotMachine* second = nullptr;
    for (size_t i = 0; i < reels.size(); ++i) {
        if (i < reply.reel.size())
            for (const std::string& name : reply.reel[i].line) {
                if (!IsScatterName(name) || ++scatters != 2 || i + 1 == reels.size()) continue;
                reels[i]->IsGet2ndScatter = true;
                second = reels[i];
            }
        if (scatters >= 2 && reels[i] != second) reels[i]->feverMode(true);
    }
}

}  // namespace

bool Machine::MachineComplete() {
    const SlotMachineMgr* mgr = SlotMachineMgr::instance();
    const GameMgr* game = GameMgr::instance();
    const bool complete = mgr != nullptr && mgr->_slotMachineHandler && mgr->_scatterHandler && mgr->_bonusHandler &&
                          game != nullptr && game->_casinoRoomSlotBetHandler;
    if (!complete) GameLogError(DebugMsgCategory::GameSystem, "The slot machine lacks a part of its own or the spin-result store");
    return complete;
}

bool SlotMachineMgr_SpinHandler::BetAndSpin() {
    if (SlotMachineMgr::IsMachineBusy()) {
        Quillamor::Mgrs::GameLog(DebugMsgCategory::GameInfo, "The machine is busy; the spin is not taken");
        return false;
    }
    return PlaceAndSpin();
}

bool SlotMachineMgr_SpinHandler::PlaceAndSpin() {
    if (_isProcessSpinning || !Machine::MachineComplete() ||
        !Machine::PlaceSpinBet(false, quill::engine::Callback<>::Method(this, &SlotMachineMgr_SpinHandler::OnBetCancelled)))
        return false;
    Spin();
    return true;
}

void SlotMachineMgr_SpinHandler::Spin() {
    if (_isProcessSpinning || !Machine::MachineComplete()) return;
    _isProcessSpinning = true;
    _isAwaitingResult = true;
    Reset();
    Machine::Bonus().RemoveRequiredUpdateImages();
    Machine::Scatter().RemoveRequiredUpdateImages();
    Machine::PlaySoundInLoop(Quillamor::Mgrs::SFXClipType::SlotMacSpinLoop1Clip);
    for (SlotMachine* reel : ReelList()) reel->Spin();
}

void SlotMachineMgr_SpinHandler::Reset() {
    SlotMachineMgr& mgr = Machine::Mgr();
    mgr.onSpinReset();
    mgr.SetIsScatterEffectNow(Machine::Scatter()._scattersLeft > 0);
    if (mgr.GetIsScatterEffect()) return;
    mgr.ResetScatterWinAmount();
    Machine::EraseBottomBarTotalWin();
}

void SlotMachineMgr_SpinHandler::StopSpin(std::shared_ptr<ResponseData> reply) {
    if (!_isAwaitingResult || reply == nullptr) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameInfo, "A spin result arrived that no bet awaits; it is not taken");
        return;
    }
    _isAwaitingResult = false;
    AnticipateScatters(*reply);
    Machine::Reels().PrepareLast3SlotIcons(*reply);
    const std::string progressId = reply->spinProgress ? reply->spinProgress->icon_id : std::string();
    for (SlotMachine* reel : ReelList()) reel->setProgressID(progressId);
    Machine::Scatter().HandleScatter(*reply);
    Machine::Bonus().HandleBonus(*reply);
    Machine::Mgr().onResultPrepared(*reply);
    StartRoutine(StaggeredStop());
}

quill::engine::Routine SlotMachineMgr_SpinHandler::StaggeredStop() {
    co_await WaitForSeconds{kFirstStopDelay};
    const std::vector<SlotMachine*> reels = ReelList();
    float gap = kStopGap;
    for (size_t i = 0; i < reels.size(); ++i) {
        reels[i]->Stop();
        if (i + 1 < reels.size() && reels[i + 1]->_isFeverMode) gap = kFeverStopGap;
        co_await WaitForSeconds{gap};
    }
    Machine::StopSoundInLoop();
    Machine::Mgr().onReelsStopped();
    co_await WaitForSeconds{kSyncDelay};
    for (SlotMachine* reel : reels) reel->feverMode(false);
    SynDataAfterStop();
}

void SlotMachineMgr_SpinHandler::SynDataAfterStop() {
    if (Machine::Bonus()._isBonus) {
        HandlingAfterStop();
    } else {
        Machine::FetchPlayerInfo(quill::engine::Callback<>::Method(this, &SlotMachineMgr_SpinHandler::HandlingAfterStop));
    }
    Machine::FetchPlayerProfile();
}

void SlotMachineMgr_SpinHandler::HandlingAfterStop() {
    StopRoutine(_sequence);
    _sequence = StartRoutine(HandlingAfterStopCoroutine());
}

void SlotMachineMgr_SpinHandler::ContinueToHandlingAferStopCoroutine() {
    Machine::FetchPlayerInfo(quill::engine::Callback<>::Method(this, &SlotMachineMgr_SpinHandler::HandlingAfterStop));
}

// The player gave the bet up on "Network Lost": no result will come, so the reels land on
// filler, the machine is free again and the player record undoes the local debit.
void SlotMachineMgr_SpinHandler::OnBetCancelled() {
    if (!_isAwaitingResult) return;
    _isAwaitingResult = false;
    Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameInfo, "The bet was given up; the reels stop and the coins are fetched again");
    Machine::StopSoundInLoop();
    for (SlotMachine* reel : ReelList()) {
        reel->feverMode(false);
        reel->PrepareLast3SlotIcons({});
        reel->Stop();
    }
    Machine::Scatter()._scattersLeft = 0;  // a series given up ends here
    ReleaseMachine();
    Machine::FetchPlayerInfo({});
}

void SlotMachineMgr_SpinHandler::ReleaseMachine() {
    Machine::ToggleFreeSpinEffect(false);
    _isProcessSpinning = false;
    Machine::Scatter()._isFreeSpin = false;
}
