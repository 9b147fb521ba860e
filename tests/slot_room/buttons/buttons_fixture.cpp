#include "tests/slot_room/buttons/buttons_fixture.h"

#include "lobby/widgets/register_lobby_widgets.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "server/state/game_mgr_all_casino_n_room_handler.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/buttons/slot_buttons_content.h"

namespace Quillamor::API::Testing {

namespace {

// Losing reels: no line and no feature.
const Reels kLosing = {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "4", "5"}, {"6", "7", "8"}, {"1", "2", "3"}};
constexpr const char* kPlayerId = "1001";  // the seed's device player the fixture signs in as

}  // namespace

void ButtonsTest::SetUp() {
    SpinTest::SetUp();
    if (HasFatalFailure()) return;
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    Quillamor::Mgrs::RegisterSlotButtonComponents(world);
    auto buttons = Quillamor::Mgrs::LoadSlotButtonsContent(world);
    ASSERT_NE(buttons, nullptr) << log.Text();
    bar = world.Instantiate(*buttons, uiMgr->_uiLayer3.Get());
    ASSERT_NE(bar, nullptr) << log.Text();
    factory->closeAfter = 0.5f;
    SetCoins("100000000");  // what earlier tests left at the shared server goes
    server.ClearSpinReels();
    Step();  // the buttons take taps from their first frame
    log.Clear();
}

void ButtonsTest::UseRoomLists(std::vector<std::string> lineCounts, std::vector<std::string> betsPerLine) {
    auto* rooms = Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler);
    auto* room = rooms->getRoomByID(std::to_string(rooms->_selectedCasinoId), std::to_string(rooms->_selectedRoomIndex));
    ASSERT_NE(room, nullptr);
    room->betPayLine = std::move(lineCounts);
    room->betPayLineAmount = std::move(betsPerLine);
    bets->Init();
}

void ButtonsTest::SetCoins(const std::string& coins) {
    server.SetPlayerChips(kPlayerId, coins);
    auto record = Record(false);
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(apiMgr->_apiMethods._apiGetPlayerInfo), record->request);
    ASSERT_TRUE(StepUntil([&record] { return record->success > 0; })) << log.Text();
    ASSERT_EQ(player->GetCoin(), Quillamor::Mgrs::ParsedOrZero<quill::data::Decimal>(coins));
}

void ButtonsTest::OrderLosingSpins(int spins) {
    for (int i = 0; i < spins; ++i) server.OrderSpinReels({kLosing});
}

void ButtonsTest::StakeMaxBetWith(const std::string& coins) {
    UseRoomLists({"1", "10", "25", "50"}, {"100", "500", "1000"});
    ASSERT_TRUE(TapButton("MaxBet"));
    SetCoins(coins);
    OrderLosingSpins(1);
    server.ClearRequests();
}

quill::ui::Button& ButtonsTest::ButtonAt(const std::string& path) const {
    quill::engine::GameObject* object = bar->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<quill::ui::Button>();
}

Quillamor::Events::EventUIGameSlotSpinBtn& ButtonsTest::SpinButton() const {
    return *bar->Find("SpinBtn")->GetComponent<Quillamor::Events::EventUIGameSlotSpinBtn>();
}

quill::engine::GameObject* ButtonsTest::AutoSpinTable() const { return bar->Find("AutoSpinTable"); }

std::string ButtonsTest::Stake() const { return std::to_string(bets->curLineCount()) + "x" + bets->curBetAmount().ToString(); }

std::string ButtonsTest::Remaining() const {
    return bar->Find("SpinBtn/Remaining")->GetComponent<UIElement_CountingText>()->GetText();
}

bool ButtonsTest::SettleAll(float seconds) {
    constexpr int kSettleFrames = 5;
    int idleFrames = 0;
    const auto settled = [&] { return Idle() && !AutoSpin().IsAutoSpinOn() && AutoSpin()._autoSpinTimes == 0; };
    return StepUntil([&] { return (idleFrames = settled() ? idleFrames + 1 : 0) >= kSettleFrames; },
                     static_cast<int>(seconds * 60));
}

}  // namespace Quillamor::API::Testing
