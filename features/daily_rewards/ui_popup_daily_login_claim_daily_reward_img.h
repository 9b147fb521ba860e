#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/records/player_daily_gift_reply.h"

namespace Quillamor::Events {
class EventGameButton;
}
namespace Quillamor::Effects {
class ResourceCreatorBase;
}

namespace Quillamor::UIs {

class UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect;

// One day of the login calendar: its title, its reward with the icon of its size, and its state
// against the day to claim now (claimed and ticked, the one to claim with its button and glow, or
// one still ahead).
class UIPopupDailyLoginClaim_DailyRewardImg : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupDailyLoginClaim_DailyRewardImg)
public:
    using DayRecord = Quillamor::API::PlayerDailyGiftReply::DailyGiftInfo;
    using Sprite = std::shared_ptr<quill::ui::Sprite>;
    enum class ImgState : int32_t { None = 0, Claimed = 1, GoingToClaim = 2, NotAvailableYet = 3 };

    quill::engine::Ref<quill::ui::Image> _bgImg;
    quill::engine::Ref<quill::ui::Image> _glowBorderImg;
    quill::engine::ObjectRef _claimedTickObj;
    quill::engine::Ref<quill::ui::Image> _rewardIconImg;
    quill::engine::Ref<quill::ui::Text> _dayTitleTxt;
    quill::engine::Ref<quill::ui::Text> amount;
    quill::engine::Ref<Quillamor::Events::EventGameButton> _claimBtn;
    quill::engine::ObjectRef _rotatePSys;  // the glow turning behind the day to claim
    quill::engine::ObjectRef _tickBgPSys;  // the sparkle behind a claimed day's tick
    quill::engine::Ref<UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect> _currentDayEffect;
    Sprite sp_coin_1;
    Sprite sp_coin_2;
    Sprite sp_coin_3;
    Sprite sp_roulette;
    quill::engine::Ref<Quillamor::Effects::ResourceCreatorBase> resCreator;  // on the claim button
    Sprite _claimedBg;
    Sprite _normalBg;
    Sprite _notAvailableBg;

    const DayRecord& DailyGiftInfo() const { return _dailyGiftInfo; }
    ImgState State() const { return _curImgState; }
    int DayIndex() const { return _dayIndex; }

    // Keeps the day, takes its state from its number against `claimIndex` (a day that is no
    // number, or not above 0, keeps the state it had) and shows it.
    void setupData(const DayRecord& dailyGiftInfo, int claimIndex);
    void updateUI();
    void CleanUpEffectsBeforeClose();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowReward();
    void ShowClaimed();
    void ShowGoingToClaim();
    void ShowNotAvailableYet();
    void ShowClaimParts(bool shown);
    void ColourTitleAndIcon(quill::engine::Color colour);
    void SetBackground(const Sprite& background);
    void PlayEntry();

    ImgState _curImgState = ImgState::None;
    int _dayIndex = -1;
    DayRecord _dailyGiftInfo;
};

// The first asset's amount of a day as an int; 0 when the day has no asset or it is no number.
int DayAmount(const Quillamor::API::PlayerDailyGiftReply::DailyGiftInfo& day);
// The coin icon of a chip amount: 1 up to 300,000, 2 up to 600,000, 3 above; 0 for none (an
// amount not above 0).
int CoinIconOf(int amount);

}  // namespace Quillamor::UIs
