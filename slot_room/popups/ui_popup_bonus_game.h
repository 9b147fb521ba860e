#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "platform/anim/animator.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "slot_room/popups/data_ui_popup_bonus_game.h"
#include "slot_room/popups/event_ui_popup_bonus_game_claim_reward_btn.h"
#include "slot_room/popups/ui_popup_bonus_game_option_btn_handler.h"
#include "slot_room/popups/ui_popup_bonus_game_timer_handler.h"

namespace Quillamor::UIs {

// The bonus pick game; its template comes with the room's theme. The server has decided it all:
// each level shows a layout of closed buttons and a number of picks, and every pick reveals the
// level's next entry whatever button it opens. After the last level the result popup shows the
// server's total, then the spin's win effect may follow, and the chain's last popup to close
// runs the caller's close callback, once.
//
// A button is taken when tapped or drawn, so no button is picked twice; a pick that lands after
// its level ended is dropped, and none lands after the game's end. The picks of a level are
// clamped to its layout's buttons and a level naming no layout plays layout 0, so every game ends.
// The running total is for display; what is credited is the server's.
class UIPopupBonusGame : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusGame> {
    QUILL_COMPONENT(UIPopupBonusGame)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusGame>;
    using Layout = UIPopupBonusGame_OptionBtnHandler;

public:
    static constexpr float kTitleSeconds = 1;
    static constexpr float kLevelEndSeconds = 1;
    static constexpr float kLevelSwapSeconds = 0.2f;
    static constexpr float kAutoPickSeconds = 1.5f;
    static constexpr float kResultDelaySeconds = 2;
    static constexpr float kOpenScale = 0.8f;

    std::vector<quill::engine::Ref<Layout>> _pickRewardOptionBtnHandler;
    quill::engine::Ref<Quillamor::Events::EventUIPopupBonusGame_ClaimRewardBtn> _claimRewardBtn;
    std::shared_ptr<quill::ui::Sprite> _openClaimRewardBtnSprite;    // left unpicked at a level's end
    std::shared_ptr<quill::ui::Sprite> _closeClaimRewardBtnSprite;   // closed, ready to pick
    std::shared_ptr<quill::ui::Sprite> _pickedClaimRewardBtnSprite;  // picked
    quill::engine::Ref<quill::ui::Text> _totalEarnTxt;
    quill::engine::Ref<UIPopupBonusGame_TimerHandler> _timerHandler;
    int32_t _curLevel = 0;
    quill::engine::Ref<quill::ui::Text> _curLevelOptionCountTxt;
    quill::engine::Color itemStrokeColor, pickNumStrokeColor, earnStringStrokeColor;
    // Four-corner gradients: top left, top right, bottom left, bottom right.
    std::vector<quill::engine::Color> itemStringColors, pickNumColors, earnStringColors;
    std::string _curLevelType;
    int32_t _curLevelOptionMaxCount = 0;
    int32_t _curLevelOptionIndex = 0;
    int32_t _curLevelTotalOptionSlotCount = 0;
    std::vector<int32_t> _pickedButIndexList;
    quill::data::Decimal _curBonusTotalWinAmt;
    quill::engine::Ref<quill::anim::Animator> _lvTitleAnimator;
    quill::engine::Ref<quill::ui::Text> _lvTitleText;
    quill::engine::Ref<quill::ui::Image> _lvTitleImage;
    int32_t _btnIndex = 0;
    bool canPick = true;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusGame> data) override;
    void OnExit() override;

    void InitLevelOptions(int32_t lv);
    void UpdateLevelOptions();
    void PreparelevelOptionInstance();
    quill::engine::Routine ShowLevelOptionAnimation(Layout* layout);
    // A pick of the level being played (the auto-pick's): takes the button first.
    void PickRewardOption(int32_t btnIndex);
    // A tapped button's pick, landing with the level it was taken in.
    void PickRewardOption(int32_t btnIndex, int32_t takenInLevel);
    // Takes the button for the level being played: the level it was taken in, or empty when picks
    // are closed or the button is taken already.
    std::optional<int32_t> TakeButton(int32_t btnIndex);
    void ClaimRewardCB();
    void UpdateButtonImg(int32_t btnIndex);
    void AddBonusGameTotalEarn();
    void CheckBonusGameLevelComplete();
    quill::engine::Routine StartNextLevelOptionCoroutine();
    quill::engine::Routine autoPickRewardOption();
    // Starts the auto-pick, unless one runs.
    void autoPickReward();
    void ClaimRewardFlow();
    void ContinueClaimRewardFlow();

    // The layout the level plays; null when the template has none.
    Layout* CurrentLayout() const;
    bool IsLevelOpen() const { return _isLevelOpen; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    const Quillamor::API::CreateSlotBetReply::Level* CurrentLevel() const;
    int32_t LevelCount() const;
    int32_t LayoutIndexOf(const Quillamor::API::CreateSlotBetReply::Level& level) const;
    int32_t PicksOf(const Quillamor::API::CreateSlotBetReply::Level& level, int32_t buttons) const;
    void ApplyPick(int32_t btnIndex);
    void CloseLevel();
    void EndGame();
    void OnBonusRewardClosed();
    void StyleTexts();
    std::vector<int32_t> UntakenButtons() const;
    void WriteTotal();

    std::vector<int32_t> _takenButIndexList;
    bool _isLevelOpen = false;
    bool _isEnded = false;
    quill::engine::RoutineHandle _autoPick;
};

}  // namespace Quillamor::UIs
