#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/popups/data_ui_popup_msg.h"
#include "core/popups/popup_handler.h"
#include "core/popups/ui_popup_base.h"
#include "core/ties/ui_popup_factory.h"
#include "server/records/player_inbox_reply.h"
#include "server/requests/tasks/task_uc_api_put_redeem_spin_progress_gift.h"
#include "server/ties/spin_progress_wheel_source.h"
#include "tests/core/step_unit.h"
#include "tests/server/requests/tasks/request_units_fixture.h"

namespace Quillamor::API::Testing {
namespace {

// The wheel record the slot room builds: here it only carries the awarded wheel along.
struct WheelRecord : Quillamor::Data::UIPopups::DataUIPopupMsg {
    std::shared_ptr<PlayerInboxReply::RouletteList> wheel;
};

// The wheel popup: closing it (as its close button would) runs the request's close callback.
class WheelPopupDouble : public Quillamor::UIs::UIPopupBase {
    QUILL_COMPONENT(WheelPopupDouble)
public:
    CB closed;
    void OnExit() override {
        if (auto* popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get()) popups->RemoveCaschePopup(this);
        CB run = closed;
        world().Destroy(gameObject());
        run();
    }
};

class WheelSide : public quill::engine::Component, public ISpinProgressWheelSource, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(WheelSide)
public:
    std::shared_ptr<WheelRecord> opened;
    Quillamor::Mgrs::PopUpUIType openedType{};

    std::shared_ptr<Quillamor::Data::DataNode> ProgressBarWheelRecord(
        std::shared_ptr<PlayerInboxReply::RouletteList> wheel) override {
        auto record = std::make_shared<WheelRecord>();
        record->wheel = std::move(wheel);
        return record;
    }
    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Quillamor::Mgrs::PopUpUIType type,
                                             CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data) override {
        openedType = type;
        opened = std::dynamic_pointer_cast<WheelRecord>(data);
        auto* popup = world().CreateObject("Wheel", handler._popupUISystemHolder.Get())->AddComponent<WheelPopupDouble>();
        popup->closed = std::move(closePopupCB);
        return popup;
    }

protected:
    void Awake() override {
        Quillamor::Frameworks::Provide<ISpinProgressWheelSource>(this);
        Quillamor::Frameworks::Provide<Quillamor::Mgrs::IUIPopupFactory>(this);
    }
};

// The redeemed wheel opens at once with the server's wheel, and the unit ends only when the player
// closes it; the queue then goes on.
TEST_F(RequestUnitsTest, SpinProgressWheelOpensAndTheUnitEndsWhenItCloses) {
    server.SetSpinProgress("1001", 100);
    auto* side = world.CreateObject("WheelSide")->AddComponent<WheelSide>();
    quill::engine::Ref<Quillamor::Task::Task> unit =
        Quillamor::Task::TaskUC_APIPutRedeemSpinProgressGift::CreateSequentialTask("Redeem Spin Progress");
    auto* after = StepUnit::CreateSequentialTask("After Wheel");
    Run({unit.Get(), after});
    ASSERT_TRUE(StepUntil([&] { return side->opened != nullptr; })) << log.Text();
    EXPECT_EQ(side->openedType, Quillamor::Mgrs::PopUpUIType::DailyWheel);
    ASSERT_NE(side->opened->wheel, nullptr);
    EXPECT_FALSE(side->opened->wheel->playerGiftId.empty());
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(unit->_isDone) << "the unit waits for the wheel";
    EXPECT_TRUE(after->journal->empty());

    popups->closeAllPopup();
    ASSERT_TRUE(StepUntil([&] { return !after->journal->empty(); })) << log.Text();
    EXPECT_EQ(after->journal->at(0).rfind("After Wheel start", 0), 0u);
    EXPECT_EQ(server.Requests(Path("slot/api/player/gift/spinroulette/101/")).size(), 1u);
}

// Without the room's wheel look the redeemed wheel cannot be shown; the flow goes on regardless.
TEST_F(RequestUnitsTest, SpinProgressUnitEndsWhenNoWheelCanBeShown) {
    server.SetSpinProgress("1001", 100);
    quill::engine::Ref<Quillamor::Task::Task> unit =
        Quillamor::Task::TaskUC_APIPutRedeemSpinProgressGift::CreateSequentialTask("Redeem Spin Progress");
    Run({unit.Get()});
    ASSERT_TRUE(Finish(unit)) << log.Text();
    EXPECT_EQ(unit->_taskState, Quillamor::Task::TaskState::OnEnd);
    EXPECT_NE(log.Text().find("Spin-progress wheel not shown: no wheel look in this scene"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace Quillamor::API::Testing
