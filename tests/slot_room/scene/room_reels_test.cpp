#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "server/ties/spin_bet_source.h"
#include "slot_room/machine/slot_machine.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/bet/slot_mgr.h"
#include "tests/slot_room/scene/room_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Sprite = std::shared_ptr<quill::ui::Sprite>;


// The room scene's reels on a casino theme, with spins dealt by the stand-in server.
class RoomReelsTest : public RoomTest {
protected:
    Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler* results = nullptr;

    void SetUp() override {
        RoomTest::SetUp();
        results = gameMgr->gameObject()->AddComponent<Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler>();
        gameMgr->_casinoRoomSlotBetHandler = results;
        apiMgr->_apiMethods._apiPostCreateSlotBetGame = AddTemplate<APIPostCreateSlotBet>();
        DownloadTheme(1);
        EnterRoom(1);
        ASSERT_TRUE(Machine() != nullptr && Machine()->isInitialized()) << log.Text();
        Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedRoomIndex = 0;
        // The room's stake as entering it sets it: the most lines (25), the lowest bet (100).
        Quillamor::Mgrs::SlotMgr::Interaction()->Init();
    }

    static SlotMachineMgr_SlotMachineHandler& Reels() { return *Machine()->_slotMachineHandler.Get(); }
    static const SceneSlotConfig& RoomTheme() { return *Theme()->_slotSceneConfig; }
    static Sprite Shown(int reel, int row) {
        SlotMachine_Slot* slot = Reels().GetSlotsByIndexs(reel, 2 - row);
        return slot != nullptr && slot->_spriteImg ? slot->_spriteImg->sprite : nullptr;
    }
    bool Landed() const {
        for (const auto& reel : Reels()._slotMachines)
            if (reel->_curSlotContainer.size() != 3 || !reel->_curSlotContainer.back()->isArrived()) return false;
        return true;
    }
};

// The room starts with three plain symbols of the theme landing in every reel; a spin result that
// arrives while no spin runs is kept by the game store, logged by the reels and changes nothing
// on them; handed to the reels as the spin handler does, it lands in their cells as the server
// dealt it.
TEST_F(RoomReelsTest, RoomStartAndAServerResultLandInTheCells) {
    ASSERT_EQ(Reels()._slotMachines.size(), 5u);
    ASSERT_TRUE(StepUntil([this] { return Landed(); }, 120));
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 3; ++row) {
            const Sprite shown = Shown(r, row);
            EXPECT_NE(shown, nullptr);
            EXPECT_NE(std::find(RoomTheme()._slotSprites.begin(), RoomTheme()._slotSprites.end(), shown), RoomTheme()._slotSprites.end());
            EXPECT_TRUE(Reels().GetSlotsByIndexs(r, 2 - row)->slotID.empty());
        }
    EXPECT_EQ(Reels()._slotRefPoints.size(), 15u);

    const Sprite before = Shown(0, 0);
    log.Clear();
    auto spin = Record(false);
    APIPostCreateSlotBet::PrepareAPI(APIPostCreateSlotBet::Template(apiMgr->_apiMethods._apiPostCreateSlotBetGame), spin->request);
    ASSERT_TRUE(StepUntil([&spin] { return spin->success + spin->fail > 0; })) << log.Text();
    ASSERT_EQ(spin->success, 1) << log.Text();
    const auto reply = results->_curSlotGameInfo;
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->reel.size(), 5u);
    EXPECT_TRUE(log.Contains("A spin result arrived while no spin runs")) << log.Text();
    RunFor(0.5f);
    EXPECT_EQ(Shown(0, 0), before);

    for (const auto& reel : Reels()._slotMachines) reel->Spin();
    RunFor(1.0f);
    Reels().PrepareLast3SlotIcons(*reply);
    for (const auto& reel : Reels()._slotMachines) reel->Stop();
    ASSERT_TRUE(StepUntil([this] { return Landed(); }, 240));
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 3; ++row) {
            const std::string& name = reply->reel[r].line[row];
            SCOPED_TRACE(name);
            EXPECT_EQ(Shown(r, row), RoomTheme().IconSprite(name));
        }
}

}  // namespace
}  // namespace Quillamor::API::Testing
