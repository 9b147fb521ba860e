#include "slot_room/panels/ui_in_game_jackpot_n_ranking.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/sfx_clip_type.h"
#include "core/debug/game_log.h"
#include "core/popups/plain_text.h"
#include "core/popups/pop_up_ui_type.h"
#include "platform/data/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/player_mgr_player_room_tournament_handler.h"
#include "server/state/stores.h"
#include "slot_room/machine/machine_surroundings.h"
#include "slot_room/popups/data_ui_popup_tournament_reward.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::ParsedOrZero;
using Store = Quillamor::Mgrs::PlayerMgr_PlayerRoomTournamentHandler;

void SetActive(const quill::engine::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

double SecondsBetween(int64_t from, int64_t to) { return static_cast<double>(to - from) / 1000.0; }

}  // namespace

void UIInGameJackpotNRanking::OnEnable() {
    Store* store = Quillamor::API::Stores::RoomTournament();
    if (store != nullptr) {
        store->AddUpdateProgresCB(Store::ProgressObserver::Method(this, &UIInGameJackpotNRanking::UpdateTournament),
                                  Store::CBTournamentReward::Method(this, &UIInGameJackpotNRanking::getReward));
        // The room's tournament may have come before the panel showed.
        if (store->_isEnterRoom && store->_isInited) UpdateTournament(store->_roomTournamentInfo);
    }
    ScaleContent();
}

void UIInGameJackpotNRanking::OnDisable() {
    if (Store* store = Quillamor::API::Stores::RoomTournament())
        store->RemoveUpdateProgressCB(Store::ProgressObserver::Method(this, &UIInGameJackpotNRanking::UpdateTournament),
                                      Store::CBTournamentReward::Method(this, &UIInGameJackpotNRanking::getReward));
    // Leaving the room: a countdown left running would end the tournament in the lobby.
    StopCurrentTimer();
}

// The content keeps its share of the screen above the bottom strip (270 units high).
void UIInGameJackpotNRanking::ScaleContent() {
    if (!canvasScaler || !_contentPanel) return;
    auto* rect = canvasScaler->GetComponent<quill::ui::RectTransform>();
    if (rect == nullptr) return;
    const float origin = canvasScaler->referenceResolution.y - 270;
    const float current = rect->rect().height() - 270;
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo,
                             "[Tour] contect height\nOrgin: " + std::to_string(origin) + "\ncurrent: " + std::to_string(current));
    // A scaler without a usable reference leaves the content at its own size.
    if (origin <= 0 || current <= 0) return;
    const float share = current / origin;
    _contentPanel->transform().localScale = {share, share, 1};
}

void UIInGameJackpotNRanking::UpdateTournament(std::shared_ptr<Quillamor::Data::DataNode> data) {
    auto reply = std::dynamic_pointer_cast<Reply>(data);
    if (reply == nullptr) return;
    oldData = currentData;
    currentData = reply;
    const int64_t sys = quill::data::ParseServerDate(reply->sysdate);
    const int64_t start = quill::data::ParseServerDate(reply->startDate);
    const int64_t end = quill::data::ParseServerDate(reply->endDate);
    const int64_t rewardEnd = quill::data::ParseServerDate(reply->rewardEndDateTour);
    if (sys >= start && sys < end) {
        EnterStarted(sys, end);
    } else if (sys >= end && sys < rewardEnd) {
        EnterJustEnd(sys, rewardEnd);
        ShowRewardLayerFor(PlayerRank(*reply));
    } else if (sys < start) {
        EnterWaitingStart();
        ReplaceTimer(SecondsBetween(sys, start), {});
    }
}

void UIInGameJackpotNRanking::EnterStarted(int64_t sys, int64_t end) {
    SetActive(waitingStartLayer, false);
    if (systemStage == RankingSystemStage::WaitingStart || systemStage == RankingSystemStage::None)
        Quillamor::Mgrs::Machine::PlaySound(Quillamor::Mgrs::SFXClipType::TournamentStart);
    systemStage = RankingSystemStage::Started;
    ShowInfoLayers(true, false, false);
    if (openBtnImage) openBtnImage->sprite = sprite_timeLeft;
    ReplaceTimer(SecondsBetween(sys, end), TournamentTimer::OnTimeupDelegate::Method(this, &UIInGameJackpotNRanking::OnTournamentTimeUp));
    updatePlayerData();
}

void UIInGameJackpotNRanking::EnterJustEnd(int64_t sys, int64_t rewardEnd) {
    SetActive(waitingStartLayer, false);
    systemStage = RankingSystemStage::JustEnd;
    ShowInfoLayers(false, false, false);
    if (openBtnImage) openBtnImage->sprite = sprite_tourEnd;
    ShowPlain(_remainingTimeTxt, "Finished");
    ReplaceTimer(SecondsBetween(sys, rewardEnd), TournamentTimer::OnTimeupDelegate::Method(this, &UIInGameJackpotNRanking::OnRewardPeriodTimeUp));
}

// Only the stage's looks: the caller starts the countdown to the next tournament.
void UIInGameJackpotNRanking::EnterWaitingStart() {
    systemStage = RankingSystemStage::WaitingStart;
    ShowInfoLayers(true, false, false);
    if (openBtnImage) openBtnImage->sprite = sprite_nextTour;
    ShowPlain(_totalPlayerNumTxt, "--");
    ShowPlain(_remainingTimeTxt, "--:--");
    SetActive(waitingStartLayer, true);
    ClearRows();
}

void UIInGameJackpotNRanking::OnTournamentTimeUp() {
    SetActive(waitingStartLayer, false);
    systemStage = RankingSystemStage::JustEnd;
    Quillamor::Mgrs::Machine::PlaySound(Quillamor::Mgrs::SFXClipType::TournamentEnd);
    ShowInfoLayers(false, false, false);
    if (openBtnImage) openBtnImage->sprite = sprite_tourEnd;
    ShowPlain(_remainingTimeTxt, "Finished");
}

void UIInGameJackpotNRanking::OnRewardPeriodTimeUp() {
    EnterWaitingStart();
    ReplaceTimer(kWaitAfterRewardSeconds, {});
}

void UIInGameJackpotNRanking::ShowInfoLayers(bool inGame, bool haveReward, bool goodLuck) {
    SetActive(infoLayer_inGame, inGame);
    SetActive(infoLayer_rewardStage_haveReward, haveReward);
    SetActive(infoLayer_rewardStage_goodLuck, goodLuck);
}

// A player without a row in the ranking won nothing and lost nothing: neither layer shows.
void UIInGameJackpotNRanking::ShowRewardLayerFor(int32_t rank) {
    if (rank < 0) return;
    ShowInfoLayers(false, rank < 10, rank >= 10);
}

void UIInGameJackpotNRanking::ReplaceTimer(double seconds, TournamentTimer::OnTimeupDelegate onTimeUp) {
    StopCurrentTimer();
    TournamentTimer* made = TournamentTimer::createTimer(_remainingTimeTxt, seconds, std::move(onTimeUp));
    // A countdown already over has called back inside the call, which may have started the next.
    if (!made->isTimeup) currentTimer = made;
}

void UIInGameJackpotNRanking::StopCurrentTimer() {
    if (currentTimer && !currentTimer->isTimeup) currentTimer->stopTimer();
    currentTimer = nullptr;
}

int32_t UIInGameJackpotNRanking::PlayerRank(const Reply& reply) const {
    for (const auto& row : reply.rankList)
        if (IsSelfRow(row)) return ParsedOrZero<int32_t>(row.rank);
    return -1;
}

void UIInGameJackpotNRanking::PlaceMark(int32_t totalPlayers, int32_t rank) {
    if (!_floatingRankingMarkTran) return;
    float y = kMarkTop;
    if (totalPlayers > 1 && rank >= 1) y = kMarkTop - kMarkTop / static_cast<float>(totalPlayers - 1) * static_cast<float>(rank - 1);
    // A rank past the count (the count lags the rows) keeps the mark on the bar.
    y = std::clamp(y, 0.0f, kMarkTop);
    quill::engine::Vec3 position = _floatingRankingMarkTran->transform().localPosition;
    position.y = y;
    _floatingRankingMarkTran->transform().localPosition = position;
}

void UIInGameJackpotNRanking::Update() { ShowJackpot(); }

void UIInGameJackpotNRanking::ShowJackpot() {
    if (_curJackPotAmt < _targetJackPotAmt) {
        const float now = static_cast<float>(world().clock().time);
        const float t = std::clamp(now / (_setTargetJackPotTime + 3), 0.0f, 1.0f);
        // Single precision cannot hold every pot above 2^24: the end of the count is the pot itself.
        if (t >= 1) {
            _curJackPotAmt = _targetJackPotAmt;
        } else {
            const float shown = static_cast<float>(_curJackPotAmt);
            const float lerped = shown + (static_cast<float>(_targetJackPotAmt) - shown) * t;
            _curJackPotAmt = std::min(static_cast<uint64_t>(lerped), _targetJackPotAmt);
        }
    } else {
        _curJackPotAmt = _targetJackPotAmt;
    }
    if (_jackPotTxt) _jackPotTxt->text = quill::data::Decimal(_curJackPotAmt).ToStringN(0);
}

void UIInGameJackpotNRanking::getReward(int32_t rank, quill::data::Decimal amount) {
    PlayOnOpenAnimation();
    if (rewardAmount) rewardAmount->text = amount.ToStringN(0);
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupTournamentReward>();
    record->rank = std::to_string(rank);
    record->amount = std::move(amount);
    Quillamor::Mgrs::Machine::OpenPopup(Quillamor::Mgrs::PopUpUIType::TournamentReward, {}, std::move(record));
}

void UIInGameJackpotNRanking::playGetrewardAnimation() {
    if (!getRewardObj) return;
    getRewardObj->SetActive(true);
    quill::engine::ObjectRef shown = getRewardObj;
    Invoke([shown] {
        if (shown) shown->SetActive(false);
    }, 3.0f);
}

void UIInGameJackpotNRanking::PlayOnOpenAnimation() { PlayPanelState(_animator, _state, UIInGameJackpotNRanking_State::OnOpen); }

void UIInGameJackpotNRanking::PlayOnCloseAnimation() { PlayPanelState(_animator, _state, UIInGameJackpotNRanking_State::OnClose); }

UIInGameJackpotNRanking_State UIInGameJackpotNRanking::PlayAnimation() { return TogglePanelState(_animator, _state); }

void UIInGameJackpotNRanking::Fields(quill::engine::FieldVisitor& v) {
    v("_animator", _animator);
    v("_totalPlayerNumTxt", _totalPlayerNumTxt);
    v("_remainingTimeTxt", _remainingTimeTxt);
    v("_jackPotTxt", _jackPotTxt);
    v("_floatingRankingMarkTran", _floatingRankingMarkTran);
    v("_oddIndexRankingSlotBg", _oddIndexRankingSlotBg);
    v("_evenIndexRankingSlotBg", _evenIndexRankingSlotBg);
    v("_playerIndexRankingSlotBg", _playerIndexRankingSlotBg);
    v("_contentPanel", _contentPanel);
    v("rankingPrefab", rankingPrefab);
    v("rankingListLayer", rankingListLayer);
    v("waitingStartLayer", waitingStartLayer);
    v("_waitingStartTimerTxt", _waitingStartTimerTxt);
    v("rewardCreator", rewardCreator);
    v("displayCount", displayCount);
    v("canvasScaler", canvasScaler);
    v("getRewardObj", getRewardObj);
    v("openBtnImage", openBtnImage);
    v("sprite_timeLeft", sprite_timeLeft);
    v("sprite_nextTour", sprite_nextTour);
    v("sprite_tourEnd", sprite_tourEnd);
    v("infoLayer_inGame", infoLayer_inGame);
    v("infoLayer_rewardStage_haveReward", infoLayer_rewardStage_haveReward);
    v("infoLayer_rewardStage_goodLuck", infoLayer_rewardStage_goodLuck);
    v("rewardAmount", rewardAmount);
}

}  // namespace Quillamor::UIs
