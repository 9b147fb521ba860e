#include "tests/slot_room/spin/spin_fixture.h"

#include <nlohmann/json.hpp>

#include "core/popups/instantiate_popup.h"

namespace Quillamor::API::Testing {

std::string PopupName(Type type) {
    switch (type) {
        case Type::WinEffect: return "WinEffect";
        case Type::BonusMiniGame: return "BonusMiniGame";
        case Type::FreeSpinPopUp: return "FreeSpinPopUp";
        case Type::LevelUp: return "LevelUp";
        case Type::ThemeJackpot: return "ThemeJackpot";
        case Type::BonusTitle: return "BonusTitle";
        case Type::FreeSpinReward: return "FreeSpinReward";
        default: return "type " + std::to_string(static_cast<int>(type));
    }
}

void RoomPopupDouble::OnExit() {
    closeAfter = -1;
    if (auto* ui = Quillamor::Mgrs::UIMgr::instance()) ui->_uiPopupHandler->RemoveCaschePopup(this);
    journal->push_back("close " + PopupName(type));
    world().Destroy(gameObject());
    CB callback = std::move(closed);
    callback();
}

Quillamor::UIs::UIPopupBase* RoomPopupFactory::CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Type type,
                                                           CB closePopupCB, std::shared_ptr<Quillamor::Data::DataNode> data) {
    auto* popup = world().CreateObject(PopupName(type), handler._popupUIInGameHolder.Get())->AddComponent<RoomPopupDouble>();
    popup->type = type;
    popup->closed = std::move(closePopupCB);
    popup->data = std::move(data);
    popup->closeAfter = closeAfter;
    popup->journal = journal;
    openings.push_back({type, popup->data});
    live.push_back(popup);
    const SlotMachineMgr* machine = SlotMachineMgr::instance();
    journal->push_back("open " + PopupName(type) +
                       (machine != nullptr ? " total " + machine->_accumulatedScatterAmt.ToString() : std::string()));
    return popup;
}

std::vector<RoomPopupFactory::Opening> RoomPopupFactory::Of(Type type) const {
    std::vector<Opening> found;
    for (const Opening& opening : openings)
        if (opening.type == type) found.push_back(opening);
    return found;
}

RoomPopupDouble* RoomPopupFactory::Live(Type type) const {
    for (const auto& popup : live)
        if (popup && popup->type == type) return popup.Get();
    return nullptr;
}

void SpinTest::SetUp() {
    RoomTest::SetUp();
    results = gameMgr->gameObject()->AddComponent<Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler>();
    gameMgr->_casinoRoomSlotBetHandler = results;
    auto* players = world.CreateObject("PlayerMgr");
    player = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler>();
    auto* levelUp = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerLevelUpHandler>();
    auto* profile = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerProfileHandler>();
    auto* playerMgr = players->AddComponent<Quillamor::Mgrs::PlayerMgr>();
    playerMgr->_playerInfoHandler = player;
    playerMgr->_playerLevelUpHandler = levelUp;
    playerMgr->_playerProfileHandler = profile;
    factory = world.CreateObject("PopupFactory")->AddComponent<RoomPopupFactory>();
    auto& m = apiMgr->_apiMethods;
    m._apiPostCreateSlotBetGame = AddTemplate<APIPostCreateSlotBet>();
    m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
    m._apiGetPlayerProfile = AddTemplate<APIGetPlayerProfile>();
    DownloadTheme(1);
    Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedRoomIndex = 0;
    EnterRoom(1);
    ASSERT_TRUE(Machine() != nullptr && Machine()->isInitialized()) << log.Text();
    bets = Quillamor::Mgrs::SlotMgr::Interaction();
    ASSERT_NE(bets, nullptr);
    bets->Init();  // as entering the room does: 25 lines of 100
    auto record = Record(false);
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(m._apiGetPlayerInfo), record->request);
    ASSERT_TRUE(StepUntil([&record] { return record->success > 0; })) << log.Text();
    server.ClearRequests();
    log.Clear();
}

std::vector<SlotMachine*> SpinTest::ReelList() {
    std::vector<SlotMachine*> reels;
    for (const auto& reel : Mgr()._slotMachineHandler->_slotMachines) reels.push_back(reel.Get());
    return reels;
}

std::vector<quill::test::RecordedRequest> SpinTest::Bets() {
    return server.Requests(Path("slot/api/" + Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->GetCurrentRoomID() +
                                "/game/bet/"));
}

size_t SpinTest::PlayerRecordRequests() { return server.Requests(Path("slot/api/player/")).size(); }

bool SpinTest::Idle() const {
    return !SlotMachineMgr::IsMachineBusy() && popups->GetCurPopupCount() == 0 && !Handler().IsAwaitingResult();
}

bool SpinTest::PlayUntilIdle(float seconds) {
    return Handler().BetAndSpin() && SettleIdle(seconds);
}

// A popup asked for opens at the end of a frame, so idle counts once it has held a few frames.
bool SpinTest::SettleIdle(float seconds) {
    constexpr int kSettleFrames = 5;
    int idleFrames = 0;
    return StepUntil([&] { return (idleFrames = Idle() ? idleFrames + 1 : 0) >= kSettleFrames; }, static_cast<int>(seconds * 60));
}

std::vector<std::string> SpinTest::Opened() const {
    std::vector<std::string> opened;
    for (const std::string& line : *factory->journal)
        if (line.rfind("open ", 0) == 0) opened.push_back(line.substr(5, line.find(" total") - 5));
    return opened;
}

std::vector<std::string> SpinTest::Journal(const std::string& what) const {
    std::vector<std::string> found;
    for (const std::string& line : *factory->journal)
        if (line.find(what) != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace Quillamor::API::Testing
