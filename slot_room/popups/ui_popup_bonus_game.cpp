#include "slot_room/popups/ui_popup_bonus_game.h"

#include <algorithm>
#include <string>

#include "core/debug/game_log.h"
#include "core/popups/popup_handler.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/state/game_mgr.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"
#include "slot_room/popups/bonus_game_reveal.h"
#include "slot_room/popups/data_ui_popup_win_effect.h"
#include "slot_room/popups/event_ui_popup_bonus_game_pick_reward_option_btn.h"
#include "slot_room/popups/room_popup_effects.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Events::EventUIPopupBonusGame_PickRewardOptionBtn;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::GameLogError;
using Quillamor::Mgrs::PopUpUIType;
using quill::data::Decimal;
using Level = Quillamor::API::CreateSlotBetReply::Level;

constexpr quill::engine::Color kWhite{1, 1, 1, 1};
constexpr quill::engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

int32_t IntOrZero(const std::string& text) { return Quillamor::Mgrs::ParsedOrZero<int32_t>(text); }

// The spin's bet per line, which the bet factors multiply; 0 without a result.
Decimal SpinBet() {
    auto* results = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_casinoRoomSlotBetHandler);
    if (results == nullptr || !results->_curSlotGameInfo) return Decimal();
    return Quillamor::Mgrs::ParsedOrZero<Decimal>(results->_curSlotGameInfo->betAmount);
}

void OpenRoomPopup(PopUpUIType type, CB closed, std::shared_ptr<Quillamor::Data::DataNode> data, float delay) {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui == nullptr || !ui->_uiPopupHandler) {
        GameLogError(DebugMsgCategory::UI, "No popup handler: the bonus game's next popup is not shown");
        if (closed) closed();
        return;
    }
    ui->_uiPopupHandler->CreateUIPopup(type, std::move(closed), std::move(data), delay, false, true);
}

void Style(quill::ui::Text* text, quill::engine::Color stroke, const std::vector<quill::engine::Color>& corners) {
    if (text == nullptr) return;
    text->outline.enabled = true;
    text->outline.color = stroke;
    if (corners.size() < 4) return;
    text->enableVertexGradient = true;
    text->colorGradient = {corners[0], corners[1], corners[2], corners[3]};
}

// The button's look, keeping its rotation.
void SetButtonLook(EventUIPopupBonusGame_PickRewardOptionBtn& button, const std::shared_ptr<quill::ui::Sprite>& sprite,
                   quill::engine::Color color, float scale, bool interactable) {
    if (button._btnImg) {
        button._btnImg->sprite = sprite;
        button._btnImg->SetColor(color);
    }
    button.gameObject()->transform().localScale = {scale, scale, scale};
    if (button._btn) button._btn->interactable = interactable;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

void UIPopupBonusGame::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusGame> data) {
    Base::OnEnter(std::move(data));
    canPick = true;
    if (_claimRewardBtn) {
        _claimRewardBtn->Init(this);
        _claimRewardBtn->gameObject()->SetActive(false);
    }
    if (_timerHandler) _timerHandler->Init(Data(), this);
    if (LevelCount() == 0 || _pickRewardOptionBtnHandler.empty() || !_pickRewardOptionBtnHandler.front()) {
        GameLogError(DebugMsgCategory::UI, "The bonus game has no level or no layout to play: it closes, the spin goes on");
        canPick = false;
        Invoke([this] { OnExit(); }, 0);
        return;
    }
    InitLevelOptions(_curLevel);
    WriteTotal();
    RoomPopups::PlaySoundInLoop(Quillamor::Mgrs::SFXClipType::ClockTickClip);
    StyleTexts();
}

void UIPopupBonusGame::StyleTexts() {
    Style(_totalEarnTxt.Get(), earnStringStrokeColor, earnStringColors);
    Style(_curLevelOptionCountTxt.Get(), pickNumStrokeColor, pickNumColors);
    for (const auto& layout : _pickRewardOptionBtnHandler) {
        if (!layout) continue;
        for (int32_t i = 0; i < layout->ButtonCount(); ++i)
            if (auto* button = layout->Button(i)) Style(button->_debugArrayIndexTxt.Get(), itemStrokeColor, itemStringColors);
    }
}

const Level* UIPopupBonusGame::CurrentLevel() const {
    if (_curLevel < 0 || _curLevel >= LevelCount()) return nullptr;
    return &Data()->_bonusData->level[static_cast<size_t>(_curLevel)];
}

int32_t UIPopupBonusGame::LevelCount() const {
    return Data() && Data()->_bonusData ? static_cast<int32_t>(Data()->_bonusData->level.size()) : 0;
}

int32_t UIPopupBonusGame::LayoutIndexOf(const Level& level) const {
    const int32_t index = IntOrZero(level.totalItem);
    if (index >= 0 && index < static_cast<int32_t>(_pickRewardOptionBtnHandler.size()) &&
        _pickRewardOptionBtnHandler[static_cast<size_t>(index)])
        return index;
    GameLogError(DebugMsgCategory::UI, "The bonus level's totalItem names no layout, layout 0 plays: " + level.totalItem);
    return 0;
}

int32_t UIPopupBonusGame::PicksOf(const Level& level, int32_t buttons) const {
    const int32_t picks = IntOrZero(level.bingo);
    const int32_t clamped = std::clamp(picks, 1, std::max(buttons, 1));
    if (clamped != picks)
        GameLogError(DebugMsgCategory::UI, "The bonus level's bingo is outside its layout's buttons, " + std::to_string(clamped) +
                                               " picks play: " + level.bingo);
    return clamped;
}

UIPopupBonusGame::Layout* UIPopupBonusGame::CurrentLayout() const {
    if (_curLevelTotalOptionSlotCount < 0 || _curLevelTotalOptionSlotCount >= static_cast<int32_t>(_pickRewardOptionBtnHandler.size()))
        return nullptr;
    return _pickRewardOptionBtnHandler[static_cast<size_t>(_curLevelTotalOptionSlotCount)].Get();
}

void UIPopupBonusGame::InitLevelOptions(int32_t lv) {
    _curLevel = lv;
    const Level* level = CurrentLevel();
    if (level == nullptr) return;
    if (_curLevelOptionCountTxt) _curLevelOptionCountTxt->text = level->bingo;
    _curLevelType = level->type;
    _curLevelTotalOptionSlotCount = LayoutIndexOf(*level);
    Layout* layout = CurrentLayout();
    _curLevelOptionMaxCount = PicksOf(*level, layout != nullptr ? layout->ButtonCount() : 0);
    _curLevelOptionIndex = 0;
    _takenButIndexList.clear();
    _isLevelOpen = true;
    UpdateLevelOptions();
    PreparelevelOptionInstance();
}

void UIPopupBonusGame::UpdateLevelOptions() {
    if (_curLevelOptionCountTxt)
        _curLevelOptionCountTxt->text = std::to_string(std::max(_curLevelOptionMaxCount - _curLevelOptionIndex, 0));
}

void UIPopupBonusGame::PreparelevelOptionInstance() {
    for (const auto& layout : _pickRewardOptionBtnHandler)
        if (layout) layout->gameObject()->SetActive(false);
    Layout* layout = CurrentLayout();
    if (layout == nullptr) return;
    layout->gameObject()->SetActive(true);
    for (int32_t i = 0; i < layout->ButtonCount(); ++i)
        if (auto* button = layout->Button(i)) button->Init(this, i);
    StartRoutine(ShowLevelOptionAnimation(layout));
}

quill::engine::Routine UIPopupBonusGame::ShowLevelOptionAnimation(Layout* layout) {
    const quill::engine::Ref<Layout> shown(layout);
    if (_lvTitleText) _lvTitleText->text = "LEVEL " + std::to_string(_curLevel + 1);
    quill::engine::GameObject* title = _lvTitleAnimator ? _lvTitleAnimator->gameObject()
                                                        : (_lvTitleText ? _lvTitleText->gameObject() : nullptr);
    const quill::engine::ObjectRef titleRef(title);
    if (title != nullptr) title->SetActive(true);
    co_await quill::engine::WaitForSeconds{kTitleSeconds};
    if (titleRef) titleRef->SetActive(false);
    if (shown) shown->PlayOnShowAnimation();
}

std::optional<int32_t> UIPopupBonusGame::TakeButton(int32_t btnIndex) {
    Layout* layout = CurrentLayout();
    if (!canPick || !_isLevelOpen || layout == nullptr || layout->Button(btnIndex) == nullptr) return std::nullopt;
    if (Contains(_takenButIndexList, btnIndex)) return std::nullopt;
    _takenButIndexList.push_back(btnIndex);
    if (auto* button = layout->Button(btnIndex); button->_btn) button->_btn->interactable = false;
    return _curLevel;
}

void UIPopupBonusGame::PickRewardOption(int32_t btnIndex) {
    if (TakeButton(btnIndex)) ApplyPick(btnIndex);
}

void UIPopupBonusGame::PickRewardOption(int32_t btnIndex, int32_t takenInLevel) {
    if (!canPick || !_isLevelOpen || takenInLevel != _curLevel) {
        GameLog(DebugMsgCategory::UI, "A bonus pick landed after its level ended and is dropped: " + std::to_string(btnIndex));
        return;
    }
    ApplyPick(btnIndex);
}

void UIPopupBonusGame::ApplyPick(int32_t btnIndex) {
    _btnIndex = btnIndex;
    _pickedButIndexList.push_back(btnIndex);
    ClaimRewardCB();
}

void UIPopupBonusGame::ClaimRewardCB() {
    UpdateButtonImg(_btnIndex);
    if (!IsRevealType(_curLevelType)) {
        GameLogError(DebugMsgCategory::UI, "Level Type is invalid : " + _curLevelType);
    } else {
        AddBonusGameTotalEarn();
    }
    CheckBonusGameLevelComplete();
}

void UIPopupBonusGame::UpdateButtonImg(int32_t btnIndex) {
    Layout* layout = CurrentLayout();
    auto* button = layout != nullptr ? layout->Button(btnIndex) : nullptr;
    if (button != nullptr) SetButtonLook(*button, _pickedClaimRewardBtnSprite, kWhite, 1, false);
}

// The level's next entry, whatever button was pressed; a pick past the entries reveals nothing.
void UIPopupBonusGame::AddBonusGameTotalEarn() {
    const Level* level = CurrentLevel();
    if (level == nullptr || _curLevelOptionIndex >= static_cast<int32_t>(level->display.size())) return;
    const std::string& amount = level->display[static_cast<size_t>(_curLevelOptionIndex)].amount;
    const std::optional<BonusGameReveal> reveal = RevealPick(_curLevelType, amount, _curBonusTotalWinAmt, SpinBet());
    if (!reveal) return;
    if (!reveal->error.empty()) GameLogError(DebugMsgCategory::UI, reveal->error);
    Layout* layout = CurrentLayout();
    auto* button = layout != nullptr ? layout->Button(_btnIndex) : nullptr;
    if (button != nullptr && button->_debugArrayIndexTxt) button->_debugArrayIndexTxt->text = reveal->buttonText;
    if (reveal->totalApplied) {
        _curBonusTotalWinAmt = reveal->total;
        WriteTotal();
    }
    RoomPopups::PlaySound(reveal->sound);
}

void UIPopupBonusGame::WriteTotal() {
    if (_totalEarnTxt) _totalEarnTxt->text = _curBonusTotalWinAmt.ToStringN(0);
}

void UIPopupBonusGame::CheckBonusGameLevelComplete() {
    ++_curLevelOptionIndex;
    UpdateLevelOptions();
    if (_curLevelOptionIndex != _curLevelOptionMaxCount) return;
    CloseLevel();
    ++_curLevel;
    if (_curLevel < LevelCount()) {
        GameLog(DebugMsgCategory::UI, "bonus next lv");
        StartRoutine(StartNextLevelOptionCoroutine());
        return;
    }
    EndGame();
}

// The buttons left unpicked open, greyed and smaller.
void UIPopupBonusGame::CloseLevel() {
    _isLevelOpen = false;
    Layout* layout = CurrentLayout();
    if (layout == nullptr) return;
    for (int32_t i = 0; i < layout->ButtonCount(); ++i) {
        auto* button = layout->Button(i);
        if (button != nullptr && !Contains(_pickedButIndexList, i))
            SetButtonLook(*button, _openClaimRewardBtnSprite, kGrey, kOpenScale, false);
    }
}

void UIPopupBonusGame::EndGame() {
    if (_isEnded) return;
    _isEnded = true;
    _isLevelOpen = false;
    canPick = false;
    GameLog(DebugMsgCategory::UI, "bonus end");
    if (_timerHandler) _timerHandler->Stop();
    OpenRoomPopup(PopUpUIType::BonusReward, quill::engine::Callback<>::Method(this, &UIPopupBonusGame::OnBonusRewardClosed), nullptr,
                  kResultDelaySeconds);
    RoomPopups::StopSoundInLoop();
}

quill::engine::Routine UIPopupBonusGame::StartNextLevelOptionCoroutine() {
    GameLog(DebugMsgCategory::UI, "StartNextLevelOptionCoroutine");
    co_await quill::engine::WaitForSeconds{kLevelEndSeconds};
    if (Layout* finished = CurrentLayout()) finished->gameObject()->SetActive(false);
    co_await quill::engine::WaitForSeconds{kLevelSwapSeconds};
    InitLevelOptions(_curLevel);
    if (Layout* layout = CurrentLayout()) {
        for (int32_t i = 0; i < layout->ButtonCount(); ++i) {
            auto* button = layout->Button(i);
            if (button == nullptr) continue;
            SetButtonLook(*button, _closeClaimRewardBtnSprite, kWhite, kOpenScale, true);
            button->Init(this, i);
        }
    }
    _pickedButIndexList.clear();
}

std::vector<int32_t> UIPopupBonusGame::UntakenButtons() const {
    std::vector<int32_t> untaken;
    Layout* layout = CurrentLayout();
    for (int32_t i = 0; layout != nullptr && i < layout->ButtonCount(); ++i)
        if (layout->Button(i) != nullptr && !Contains(_takenButIndexList, i)) untaken.push_back(i);
    return untaken;
}

// Once started it plays the game to its end: between levels, and while a tapped pick is still
// animating with no other button left, it waits.
quill::engine::Routine UIPopupBonusGame::autoPickRewardOption() {
    while (canPick) {
        const std::vector<int32_t> untaken = _isLevelOpen ? UntakenButtons() : std::vector<int32_t>{};
        if (untaken.empty()) {
            co_await quill::engine::NextFrame{};
            continue;
        }
        GameLog(DebugMsgCategory::GameInfo, "Bonus Game [次數: " + std::to_string(_curLevelOptionIndex) + "/" +
                                                std::to_string(_curLevelOptionMaxCount) + "]");
        const auto drawn = world().random().Range(0, static_cast<int32_t>(untaken.size()));
        PickRewardOption(untaken[static_cast<size_t>(drawn)]);
        co_await quill::engine::WaitForSeconds{kAutoPickSeconds};
    }
    _autoPick = {};
}

void UIPopupBonusGame::autoPickReward() {
    if (!_autoPick && canPick) _autoPick = StartRoutine(autoPickRewardOption());
}

// The result popup's close: the spin's win effect takes over the caller's close callback, and
// the win counts as presented so the sequence that goes on opens no second one.
void UIPopupBonusGame::OnBonusRewardClosed() {
    const std::string winEffect = Data() && Data()->_bonusData ? Data()->_bonusData->winEffect : std::string();
    GameLog(DebugMsgCategory::UI, "Win Wffect: Try to get win effect - " + winEffect);
    if (!winEffect.empty() && winEffect != "0" && Data()) {
        auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupWinEffect>();
        record->_payAmount = Data()->_totalWinAmount;
        record->_winEffectIndex = IntOrZero(winEffect);
        if (auto* room = Quillamor::Mgrs::SlotMgr::Interaction()) room->isShowedWinEffect = true;
        OpenRoomPopup(PopUpUIType::WinEffect, Data()->_confirmDelegate, record, 0);
        Data()->_confirmDelegate = {};
    }
    OnExit();
}

void UIPopupBonusGame::OnExit() {
    if (_timerHandler) _timerHandler->Stop();
    Base::OnExit();
}

void UIPopupBonusGame::ClaimRewardFlow() {
    auto* tasks = Quillamor::Task::TaskMgr::instance();
    if (tasks == nullptr) {
        GameLogError(DebugMsgCategory::UI, "No task manager runs: the bonus game's claim fetches nothing");
        return;
    }
    Quillamor::Task::TaskQueue* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("Claim Bonus Game Reward");
    queue->AddtoQueue(Quillamor::Task::TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info"), {}, -1);
    tasks->CreateSequentialTask(queue);
}

void UIPopupBonusGame::ContinueClaimRewardFlow() {
    ClaimRewardFlow();
    if (Data() && Data()->_confirmDelegate) Data()->_confirmDelegate();
}

void UIPopupBonusGame::Fields(quill::engine::FieldVisitor& v) {
    Base::Fields(v);
    v("_pickRewardOptionBtnHandler", _pickRewardOptionBtnHandler);
    v("_claimRewardBtn", _claimRewardBtn);
    v("_openClaimRewardBtnSprite", _openClaimRewardBtnSprite);
    v("_closeClaimRewardBtnSprite", _closeClaimRewardBtnSprite);
    v("_pickedClaimRewardBtnSprite", _pickedClaimRewardBtnSprite);
    v("_totalEarnTxt", _totalEarnTxt);
    v("_timerHandler", _timerHandler);
    v("_curLevelOptionCountTxt", _curLevelOptionCountTxt);
    v("itemStrokeColor", itemStrokeColor);
    v("pickNumStrokeColor", pickNumStrokeColor);
    v("earnStringStrokeColor", earnStringStrokeColor);
    v("itemStringColors", itemStringColors);
    v("pickNumColors", pickNumColors);
    v("earnStringColors", earnStringColors);
    v("_lvTitleAnimator", _lvTitleAnimator);
    v("_lvTitleText", _lvTitleText);
    v("_lvTitleImage", _lvTitleImage);
}

}  // namespace Quillamor::UIs
