#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img.h"

#include "core/buttons/event_game_button.h"
#include "core/ties/resource_flight_ends.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img_current_day_effect.h"
#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"

namespace Quillamor::UIs {
namespace {

constexpr quill::engine::Color kShownColour{1, 1, 1, 1};
constexpr quill::engine::Color kClaimedColour{0.5f, 0.5f, 0.5f, 1};
constexpr quill::engine::Vec3 kParticleScale{0.4f, 0.4f, 0};
constexpr quill::engine::Vec3 kEntryScale{0.5f, 0.5f, 0};
constexpr float kEntrySeconds = 0.5f;
constexpr float kGoingToClaimScale = 1.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kTickDelaySeconds = 0.3f;
constexpr float kTickSeconds = 0.5f;
constexpr int kCoin1Top = 300000;
constexpr int kCoin2Top = 600000;

int IntOrZero(std::string_view text) {
    int32_t value = 0;
    quill::data::TryParse(text, value);
    return value;
}

void SetShown(const quill::engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int DayAmount(const Quillamor::API::PlayerDailyGiftReply::DailyGiftInfo& day) {
    return day.giftAsset.empty() ? 0 : IntOrZero(day.giftAsset.front().amount);
}

int CoinIconOf(int amount) {
    if (amount <= 0) return 0;
    if (amount <= kCoin1Top) return 1;
    return amount <= kCoin2Top ? 2 : 3;
}

void UIPopupDailyLoginClaim_DailyRewardImg::setupData(const DayRecord& dailyGiftInfo, int claimIndex) {
    _dailyGiftInfo = dailyGiftInfo;
    _dayIndex = IntOrZero(dailyGiftInfo.day);
    if (_dayIndex > 0) {
        if (_dayIndex < claimIndex) _curImgState = ImgState::Claimed;
        else if (_dayIndex == claimIndex) _curImgState = ImgState::GoingToClaim;
        else _curImgState = ImgState::NotAvailableYet;
    }
    if (_dayTitleTxt) _dayTitleTxt->text = "DAY " + dailyGiftInfo.day;
    ShowReward();
    updateUI();
}

void UIPopupDailyLoginClaim_DailyRewardImg::ShowReward() {
    const int reward = DayAmount(_dailyGiftInfo);
    if (amount) amount->text = quill::data::Decimal(reward).ToStringN(0);
    if (_dailyGiftInfo.giftAsset.empty()) return;
    const std::string& type = _dailyGiftInfo.giftAsset.front().assetType;
    if (type == "CHIP") {
        const Sprite* icons[] = {nullptr, &sp_coin_1, &sp_coin_2, &sp_coin_3};
        const int icon = CoinIconOf(reward);
        if (icon > 0 && _rewardIconImg) _rewardIconImg->sprite = *icons[icon];
        if (resCreator) resCreator->SetType(GameResourceType::Coin);
    } else if (type == "ROULETTE") {
        if (_rewardIconImg) _rewardIconImg->sprite = sp_roulette;
        if (resCreator) resCreator->SetType(GameResourceType::FreeWheel);
    }
}

void UIPopupDailyLoginClaim_DailyRewardImg::updateUI() {
    switch (_curImgState) {
        case ImgState::NotAvailableYet: ShowNotAvailableYet(); break;
        case ImgState::GoingToClaim: ShowGoingToClaim(); break;
        case ImgState::Claimed: ShowClaimed(); break;
        case ImgState::None: break;
    }
    PlayEntry();
}

void UIPopupDailyLoginClaim_DailyRewardImg::ShowNotAvailableYet() {
    ColourTitleAndIcon(kShownColour);
    SetBackground(_notAvailableBg);
    SetShown(_claimedTickObj, false);
    ShowClaimParts(false);
}

void UIPopupDailyLoginClaim_DailyRewardImg::ShowGoingToClaim() {
    ColourTitleAndIcon(kShownColour);
    SetBackground(_normalBg);
    SetShown(_claimedTickObj, false);
    ShowClaimParts(true);
    if (_rotatePSys) _rotatePSys->transform().localScale = kParticleScale;
    if (_currentDayEffect) _currentDayEffect->SetEnabled(true);
}

void UIPopupDailyLoginClaim_DailyRewardImg::ShowClaimed() {
    ColourTitleAndIcon(kClaimedColour);
    SetBackground(_claimedBg);
    ShowClaimParts(false);
    if (!_claimedTickObj) return;
    _claimedTickObj->SetActive(true);
    _claimedTickObj->transform().localScale = {0, 0, 0};
    quill::tween::Scale(_claimedTickObj.Get(), 1.0f, kTickSeconds).SetEase(quill::tween::Ease::OutBack).SetDelay(kTickDelaySeconds);
}

void UIPopupDailyLoginClaim_DailyRewardImg::ShowClaimParts(bool shown) {
    if (_glowBorderImg) _glowBorderImg->gameObject()->SetActive(shown);
    if (_claimBtn) _claimBtn->gameObject()->SetActive(shown);
    SetShown(_rotatePSys, shown);
    if (!shown && _currentDayEffect) _currentDayEffect->SetEnabled(false);
}

void UIPopupDailyLoginClaim_DailyRewardImg::ColourTitleAndIcon(quill::engine::Color colour) {
    if (_dayTitleTxt) _dayTitleTxt->SetColor(colour);
    if (_rewardIconImg) _rewardIconImg->SetColor(colour);
}

void UIPopupDailyLoginClaim_DailyRewardImg::SetBackground(const Sprite& background) {
    if (_bgImg) _bgImg->sprite = background;
}

void UIPopupDailyLoginClaim_DailyRewardImg::PlayEntry() {
    gameObject()->transform().localScale = kEntryScale;
    auto sequence = quill::tween::NewSequence(world());
    sequence.Append(quill::tween::Scale(gameObject(), 1.0f, kEntrySeconds).SetEase(quill::tween::Ease::OutBack));
    if (_curImgState == ImgState::GoingToClaim) {
        sequence.Append(quill::tween::Scale(gameObject(), kGoingToClaimScale, kGrowSeconds).SetEase(quill::tween::Ease::OutBack));
        sequence.AppendInterval(kHoldSeconds);
    }
}

void UIPopupDailyLoginClaim_DailyRewardImg::CleanUpEffectsBeforeClose() {
    SetShown(_rotatePSys, false);
    SetShown(_tickBgPSys, false);
}

void UIPopupDailyLoginClaim_DailyRewardImg::Fields(quill::engine::FieldVisitor& v) {
    v("_bgImg", _bgImg);
    v("_glowBorderImg", _glowBorderImg);
    v("_claimedTickObj", _claimedTickObj);
    v("_rewardIconImg", _rewardIconImg);
    v("_dayTitleTxt", _dayTitleTxt);
    v("amount", amount);
    v("_claimBtn", _claimBtn);
    v("_rotatePSys", _rotatePSys);
    v("_tickBgPSys", _tickBgPSys);
    v("_currentDayEffect", _currentDayEffect);
    v("sp_coin_1", sp_coin_1);
    v("sp_coin_2", sp_coin_2);
    v("sp_coin_3", sp_coin_3);
    v("sp_roulette", sp_roulette);
    v("resCreator", resCreator);
    v("_claimedBg", _claimedBg);
    v("_normalBg", _normalBg);
    v("_notAvailableBg", _notAvailableBg);
}

}  // namespace Quillamor::UIs
