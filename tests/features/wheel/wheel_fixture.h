#pragma once

#include <memory>
#include <string>

#include "features/wheel/event_ui_popup_wheel_spin_btn.h"
#include "features/wheel/ui_popup_wheel.h"
#include "platform/engine/template.h"
#include "server/state/player_mgr.h"
#include "tests/features/store/purchase_flow_fixture.h"

namespace Quillamor::Wheel::Testing {

// How a wheel ended: the times its opener heard the close.
struct Closes {
    int count = 0;
};

// The purchase scene signed in at the stand-in server (player 1001), with the inbox store, the
// redeem and inbox requests, the room the player sits in and the wheel's template.
class WheelTest : public Quillamor::Store::Testing::PurchaseFlowTest {
protected:
    using Wheel = Quillamor::UIs::UIPopupWheel;
    using Mode = Wheel::Mode;
    using Stage = Wheel::Stage;
    using WheelRecord = Quillamor::Data::UIPopups::DataUIPopupWheel;

    std::shared_ptr<quill::engine::Template> wheelTemplate;
    Quillamor::Mgrs::PlayerMgr_PlayerInboxHandler* inbox = nullptr;

    void SetUp() override;

    // The player's free spins from now on, each naming `sortKey` (empty: each its number), fetched
    // into the stores with the player record.
    void ServeFreeSpins(int spins, const std::string& sortKey);
    void FetchPlayerInbox();
    // The record the lobby's wheel button opens the wheel with, from the stores.
    std::shared_ptr<WheelRecord> FreeRecord();
    // A wheel promotion's record, as the promotion popup opens it.
    static std::shared_ptr<WheelRecord> EventRecord(const std::string& sortKey, const std::string& giftId);
    // A spin-progress wheel the server has just awarded, in the record the room opens it with.
    std::shared_ptr<WheelRecord> ProgressBarRecord();
    // Builds the wheel from its template under the system holder and enters it with `record`,
    // counting its closes in `closes`.
    Wheel* Open(std::shared_ptr<WheelRecord> record, std::shared_ptr<Closes> closes = std::make_shared<Closes>());

    // Taps a button's engine button through the input path; true when it took the tap.
    bool Tap(quill::engine::Component& button);
    template <class Button>
    bool Tap(const quill::engine::Ref<Button>& button) {
        return button && Tap(*button.Get());
    }
    bool TapClose(Wheel& wheel);
    void StepSeconds(float seconds);
    bool StepUntilStage(Wheel& wheel, Stage stage, float seconds = 12);
    // Redeem requests the server has seen since the requests were last cleared.
    size_t Redeems();
    // The wheel's centre angle within one turn, in degrees.
    static float CentreAngle(Wheel& wheel);
    static std::string Shown(Quillamor::Mgrs::CountingNumberText* text);
    void SaveFrame(const char* name);
};

}  // namespace Quillamor::Wheel::Testing
