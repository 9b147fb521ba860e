#pragma once

#include <cstdint>
#include <memory>

#include "core/framework/callbacks.h"
#include "core/popups/generic_ui_popup.h"
#include "features/wheel/data_ui_popup_wheel.h"
#include "features/wheel/ui_popup_wheel_mode.h"
#include "features/wheel/wheel_popup_resources.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/sdk/purchase_client.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/ties/counting_number_text.h"

namespace Quillamor::Events {
class EventGameButton;
class EventUIPopupWheelSpinBtn;
}  // namespace Quillamor::Events
namespace Quillamor::Task {
class TaskUC_WheelStartSpin;
}

namespace Quillamor::UIs {

// The lucky wheel: the server names the segment (a free spin of the inbox, the gift a bought spin
// brought, a wheel promotion's spin or a spin-progress wheel), the wheel turns to it, shows the
// prize and redeems the gift. `Free` and `Paid` wheels wait for the player; `Event` and
// `ProgressBarResult` wheels spin, claim and close by themselves.
//
// One spin per stop and one claim per stop: a spin leaves `WaitingSpin` as soon as it is asked
// for, and the claim, switch and close buttons and the auto-claim share one guard, so neither a
// second tap nor a late auto-claim acts twice on the same stop. A `sortKey` outside 1 to 8 turns
// nothing and shows no prize; a free spin then does not start, the other wheels still claim.
class UIPopupWheel : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupWheel> {
    QUILL_COMPONENT(UIPopupWheel)
public:
    using Mode = UIPopupWheelMode;
    using Record = Quillamor::Data::UIPopups::DataUIPopupWheel;
    using TaskUC_WheelStartSpin = Quillamor::Task::TaskUC_WheelStartSpin;
    enum class Stage : int32_t { WaitingSpin = 0, WaitingRoll = 1, WaitingClaim = 2 };

    struct UIWheel {
        quill::engine::Ref<quill::ui::Image> _border;               // the ring
        quill::engine::Ref<quill::ui::Image> _centerBgForRotation;  // the part that turns
        quill::engine::ObjectRef getPtImg;                          // the result marker
        quill::engine::ObjectRef wheelObject;
        quill::engine::ObjectRef infoBoxObject;
        quill::engine::Ref<Quillamor::Events::EventUIPopupWheelSpinBtn> _wheelSpinBtn;
        quill::engine::Ref<Quillamor::Events::EventGameButton> btn_switchWheel;
        quill::engine::Ref<Quillamor::Events::EventGameButton> btn_claim;
        void Fields(quill::engine::FieldVisitor& v);
    };
    struct UInfoBox {
        quill::engine::Ref<quill::ui::Text> _vipBonusTxt;
        quill::engine::Ref<quill::ui::Text> _fbBonusTxt;
        quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> _totalClaimTxt;
        void Fields(quill::engine::FieldVisitor& v);
    };

    bool isDebug = true;  // with the log's debug switch, a refused purchase still tries the spin
    quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> _freeSpinCountTxt;
    UIWheel _uiWheel;
    WheelPopupResources freeRes;
    WheelPopupResources paidRes;
    WheelPopupResources eventRes;
    WheelPopupResources progressBarWheelRes;  // taken from the record
    WheelPopupResources currentSkin;
    UInfoBox _uiInfoBox;
    std::shared_ptr<quill::ui::Sprite> sp_border01;
    std::shared_ptr<quill::ui::Sprite> sp_border02;
    bool borderFlag = false;
    int numOfItems = 8;

    Mode mode() const { return _mode; }
    Stage stage() const { return _stage; }
    int CurrentPickedIndex() const { return _currentPickedIndex; }
    bool Claiming() const { return _claiming; }

    void OnEnter(std::shared_ptr<Record> record) override;
    void OnLocalEnter(std::shared_ptr<Record> record);
    void Init(std::shared_ptr<Record> record);
    void InitInfoBoxTexts(const std::shared_ptr<Record>& record);
    void changeMode(Mode mode, bool withAnimation);
    void changeStage(Stage stage);
    void spinClicked();
    void StartBorderAnimation(CB callback);
    void ClearNUpdateUIBeforeRotate();
    void ShowWheelResult();
    void btnClicked(Quillamor::Events::EventGameButton* sender);
    void claimWheel(CB callback);
    void RefreshUI();
    void onPurchaseComplete(const quill::sdk::Product& product);
    void onPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);
    void ManuallyClose() override;
    void OnExit() override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine BorderBlink();
    quill::engine::Routine changeSkin(WheelPopupResources skin, bool withAnimation);
    void RotateCenterBg(CB callback);
    quill::engine::Routine autoClaim(float delay, int64_t stop);
    quill::engine::Routine SpinByItself();

    void ApplySkin(const WheelPopupResources& previous);
    void OnWheelStopped(CB callback);
    void WaitForClaim(CB callback);
    bool PickFreeSpin();
    bool PickPaidSpin();
    void PickOwnSpin();
    void ApplyStage();
    void ListenToSpinButton();
    void QueueStartSpin();
    bool StartClaim();
    void QueueClaim(CB callback);
    void OnClaimFailed();
    void CloseAfterClaim();
    quill::engine::Routine CloseLater(float delay);
    const Quillamor::API::PlayerInboxReply::RouletteList* FirstFreeSpin() const;
    std::string OwnSpinSortKey() const;
    std::string OwnSpinGiftId() const;
    int FacebookFriends() const;

    Mode _mode = Mode::Free;
    Stage _stage = Stage::WaitingSpin;
    bool isfirst = true;
    int _currentPickedIndex = 0;
    int _freeSpins = 0;
    bool _claiming = false;
    int64_t _stops = 0;                   // one more for every stop, so an auto-claim knows its own
    quill::data::Decimal _paidPrize;      // the coins the bought spin's stored result granted
};

}  // namespace Quillamor::UIs
