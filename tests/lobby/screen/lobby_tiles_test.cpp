#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bundles/asset_bundle_mgr.h"
#include "lobby/popups/ui_popup_select_game_level.h"
#include "lobby/screen/ui_lobby_slot_machine_generator.h"
#include "server/records/all_room_theme_jackpot_reply.h"
#include "server/state/game_mgr.h"
#include "tests/lobby/screen/lobby_fixture.h"

namespace quill::testing {
namespace {

using Quillamor::UIs::CasinoSlotMachineType;
using Quillamor::UIs::UILobbySlotMachineGenerator;

bool RoomChoiceOpen() { return dynamic_cast<Quillamor::UIs::UIPopupSelectGameLevel*>(Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->CurrentPopup()) != nullptr; }

int32_t SelectedCasino() {
    return Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId;
}

// A row keeps the casinos of its type name written exactly, ascending by minimum level, equal
// levels in the server's order.
TEST(LobbyRow, KeepsItsTypeExactlyAndOrdersByMinimumLevelStably) {
    auto casino = [](std::string id, std::string type, std::string level) {
        UILobbySlotMachineGenerator::Casino c;
        c.casinoId = std::move(id);
        c.casinoType = std::move(type);
        c.minLevelNumber = std::move(level);
        return c;
    };
    const std::vector<UILobbySlotMachineGenerator::Casino> casinos = {
        casino("A", "NORMAL", "5"), casino("B", "NORMAL", "1"),  casino("C", "NORMAL", "5"),
        casino("D", "NORMAL", "3"), casino("E", "normal", "0"),  casino("F", "SIMPLE", "2"),
        casino("G", "NORMAL", "x"),
    };
    struct Case {
        CasinoSlotMachineType type;
        std::vector<std::string> ids;
    };
    for (const Case& c : {Case{CasinoSlotMachineType::NORMAL, {"G", "B", "D", "A", "C"}}, Case{CasinoSlotMachineType::SIMPLE, {"F"}},
                          Case{CasinoSlotMachineType::FAVORITIES, {}}}) {
        std::vector<std::string> ids;
        for (const auto* kept : UILobbySlotMachineGenerator::RowCasinos(casinos, c.type)) ids.push_back(kept->casinoId);
        EXPECT_EQ(ids, c.ids) << static_cast<int>(c.type);
    }
}

// A new player (level 1) meets Golden Quill (level 1) unlocked and Silver Lantern (level 20)
// locked; whether Golden Quill needs its download depends only on the cache, and once it is
// cached a tap opens its room choice.
class FreshPlayerTiles : public LobbyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FreshPlayerTiles, FollowTheLevelAndTheCache) {
    const bool cached = GetParam();
    if (cached) CacheBundle("golden_quill");
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby()) << log.Text();
    auto& lobby = Lobby();
    EXPECT_TRUE(lobby._basicGameSlotMachineGenerator->Tiles().empty());
    EXPECT_FALSE(lobby._basicGameSlotMachineGenerator->separtor->activeSelf());
    EXPECT_TRUE(lobby._normalGameSlotMachineGenerator->separtor->activeSelf());
    ASSERT_EQ(lobby._normalGameSlotMachineGenerator->Tiles().size(), 2u);
    Tile* golden = TileOf("1");
    Tile* silver = TileOf("2");
    ASSERT_TRUE(golden != nullptr && silver != nullptr);
    EXPECT_EQ(golden->UIIndex(), 0);
    EXPECT_EQ(silver->UIIndex(), 1);
    EXPECT_FALSE(golden->islocked);
    EXPECT_FALSE(Shown(golden->_lockIcon.Get()));
    EXPECT_EQ(Shown(golden->_dlIcon.Get()), !cached);
    EXPECT_TRUE(silver->islocked);
    EXPECT_TRUE(Shown(silver->_lockIcon.Get()));
    EXPECT_FALSE(Shown(silver->_dlIcon.Get()));
    EXPECT_EQ(silver->text_lockedLevel->text, "LEVEL 20");
    for (Tile* tile : {golden, silver}) EXPECT_FALSE(Shown(tile->_progressImg.Get()));
    EXPECT_TRUE(log.Contains("GameInfo : get all casinos (2)"));
    EXPECT_TRUE(log.Contains("GameInfo : casinos list (2)"));
    if (!cached) return;
    // A ready tile opens its casino's room choice, with no download.
    ASSERT_TRUE(WaitForLobbyInput());
    ASSERT_TRUE(TapTile(*golden));
    EXPECT_TRUE(StepUntil([] { return RoomChoiceOpen(); }, 60));
    EXPECT_EQ(SelectedCasino(), 1);
    EXPECT_TRUE(server.Requests(kGoldenQuillPath).empty());
}

INSTANTIATE_TEST_SUITE_P(Cache, FreshPlayerTiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GoldenQuillCached" : "NothingCached"; });

// Each tile shows its casino's theme jackpot while the store lists one for it, and hides the
// amount once a new list leaves its casino out.
TEST_F(LobbyTest, ATileShowsItsCasinosThemeJackpotAndHidesItWhenTheListLeavesItOut) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    Tile* golden = TileOf("1");
    Tile* silver = TileOf("2");
    ASSERT_TRUE(golden != nullptr && silver != nullptr);
    auto* store = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allRoomThemeJackpotHandler);
    auto list = std::make_shared<Quillamor::API::AllRoomThemeJackpotReply::ResponseData>();
    list->themeJackpotList.push_back({"777", "1"});
    store->InitAllRoomThemeJackpot(list);
    store->RefreshLobbyThemeJackpotUI();
    StepSeconds(1.5f);  // the amount counts to its value
    EXPECT_TRUE(Shown(golden->_jackpotTxt->_jackpotTxt.Get()));
    EXPECT_EQ(golden->_jackpotTxt->_jackpotTxt->GetText(), "777");
    EXPECT_FALSE(Shown(silver->_jackpotTxt->_jackpotTxt.Get()));
    // The rebuilt row's tiles follow the store; the old ones have let go of it.
    Lobby()._normalGameSlotMachineGenerator->Init();
    Step();
    store->RefreshLobbyThemeJackpotUI();
    StepSeconds(1.5f);
    Tile* rebuilt = TileOf("1");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, golden);
    EXPECT_TRUE(rebuilt->_jackpotTxt->IsAddedListener());
    EXPECT_EQ(rebuilt->_jackpotTxt->_jackpotTxt->GetText(), "777");
}

// Until the start-up check has run the lobby's layers take no taps; a locked tile then plays its
// hint (2.9 s) without opening anything, ignores taps meanwhile, and takes them again after.
TEST_F(LobbyTest, ALockedTilePlaysItsHintAndOpensNothing) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    Tile* silver = TileOf("2");
    ASSERT_NE(silver, nullptr);
    EXPECT_FALSE(TapTile(*silver));
    ASSERT_TRUE(WaitForLobbyInput());
    ASSERT_TRUE(TapTile(*silver));
    EXPECT_TRUE(silver->IsStartedClickBtnCoroutine());
    EXPECT_FALSE(Interactable(*silver));
    StepSeconds(2.7f);
    EXPECT_TRUE(silver->IsStartedClickBtnCoroutine());
    EXPECT_FALSE(TapTile(*silver));
    StepSeconds(0.4f);
    EXPECT_FALSE(silver->IsStartedClickBtnCoroutine());
    EXPECT_TRUE(Interactable(*silver));
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_TRUE(TapTile(*silver));
}

// A tap on a tile that needs its bundle covers the picture while the download runs (taps
// ignored), then the tile is ready, the file is cached and the room choice of that casino opens.
TEST_F(LobbyTest, ADownloadShowsItsProgressThenTheTileIsReadyAndOpensTheRoomChoice) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    Tile* golden = TileOf("1");
    ASSERT_NE(golden, nullptr);
    ASSERT_TRUE(Shown(golden->_dlIcon.Get()));
    ASSERT_TRUE(TapTile(*golden));
    EXPECT_FALSE(Interactable(*golden));
    bool covered = false;
    std::vector<float> fills;
    ASSERT_TRUE(StepUntil([&] {
        if (Shown(golden->_progressImg.Get())) {
            covered = true;
            if (fills.empty() || fills.back() != golden->_progressImg->fillAmount()) fills.push_back(golden->_progressImg->fillAmount());
            EXPECT_FALSE(Interactable(*golden));
        }
        return !golden->IsStartedClickBtnCoroutine();
    })) << log.Text();
    EXPECT_TRUE(covered);
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.back(), 0.0f);  // 1 - progress, at the end
    EXPECT_TRUE(Cached("golden_quill"));
    EXPECT_FALSE(Shown(golden->_dlIcon.Get()));
    EXPECT_FALSE(Shown(golden->_progressImg.Get()));
    EXPECT_TRUE(Interactable(*golden));
    EXPECT_TRUE(log.Contains("AssetBundle : relativePath : bundles/golden_quill"));
    EXPECT_TRUE(log.Contains("AssetBundle : loadFullPath : "));
    ASSERT_TRUE(StepUntil([] { return RoomChoiceOpen(); }, 120));
    EXPECT_EQ(SelectedCasino(), 1);
}

// A download that keeps failing gives the tile back with its download icon after its attempts;
// a tap then tries again, and this time the tile gets ready.
TEST_F(LobbyTest, AFailingDownloadLeavesTheTileTappableAndATapRetries) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    Quillamor::Mgrs::AssetBundleMgr::instance()->_casinoABHandler->retryDelaySeconds = 0.05f;
    server.InjectFault({.kind = quill::test::FaultKind::Status500, .path = kGoldenQuillPath, .times = Tile::kDownloadAttempts});
    Tile* golden = TileOf("1");
    ASSERT_NE(golden, nullptr);
    ASSERT_TRUE(TapTile(*golden));
    ASSERT_TRUE(StepUntil([&] { return !golden->IsStartedClickBtnCoroutine(); })) << log.Text();
    EXPECT_EQ(server.Requests(kGoldenQuillPath).size(), static_cast<size_t>(Tile::kDownloadAttempts));
    EXPECT_EQ(log.Count("AssetBundle : GetAssetBundle error : HTTP status 500"), static_cast<size_t>(Tile::kDownloadAttempts));
    EXPECT_TRUE(log.Contains("AssetBundle : Casino 1 download failed; tap to try again"));
    EXPECT_FALSE(Cached("golden_quill"));
    EXPECT_TRUE(Shown(golden->_dlIcon.Get()));
    EXPECT_FALSE(Shown(golden->_progressImg.Get()));
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    StepSeconds(1);
    EXPECT_EQ(server.Requests(kGoldenQuillPath).size(), static_cast<size_t>(Tile::kDownloadAttempts)) << "the given-up download stays stopped";

    ASSERT_TRUE(TapTile(*golden));
    ASSERT_TRUE(StepUntil([&] { return !golden->IsStartedClickBtnCoroutine(); })) << log.Text();
    EXPECT_TRUE(Cached("golden_quill"));
    EXPECT_FALSE(Shown(golden->_dlIcon.Get()));
    EXPECT_TRUE(StepUntil([] { return RoomChoiceOpen(); }, 120));
}

// A download that finishes while a popup is open leaves the tile ready and opens no room choice.
TEST_F(LobbyTest, ADownloadFinishingUnderAPopupOpensNoRoomChoice) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    Tile* golden = TileOf("1");
    ASSERT_NE(golden, nullptr);
    ASSERT_TRUE(TapTile(*golden));
    Popups().CreateUIPopup(Quillamor::Mgrs::PopUpUIType::DailyLoginClaim, {}, nullptr, 0, false, true);
    ASSERT_TRUE(StepUntil([&] { return !golden->IsStartedClickBtnCoroutine(); })) << log.Text();
    EXPECT_TRUE(Cached("golden_quill"));
    EXPECT_FALSE(Shown(golden->_dlIcon.Get()));
    StepSeconds(0.5f);
    EXPECT_EQ(Popups().GetCurPopupCount(), 1);
    EXPECT_FALSE(RoomChoiceOpen());
}

// A download that finishes once the player is on the way into another casino's room opens no
// room choice over the loading screen and leaves the chosen casino alone; back in the lobby the
// tile is ready.
TEST_F(LobbyTest, ADownloadFinishingDuringARoomEntryKeepsTheCasinoBeingEntered) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    Tile* golden = TileOf("1");
    ASSERT_NE(golden, nullptr);
    server.InjectFault({.kind = quill::test::FaultKind::Delay, .path = kGoldenQuillPath, .delayMs = 400});
    ASSERT_TRUE(TapTile(*golden));
    // The room entry's first steps: the casino chosen, the stage set, the loading screen shown.
    auto* casinos = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler);
    casinos->_selectedCasinoId = 2;
    Quillamor::Mgrs::GameMgr::instance()->currentStge(Quillamor::Mgrs::GameMgr::GameStage::InGame);
    Views().GoToCorrespondingUI(UIViewType::UILoading, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Cached("golden_quill"); })) << log.Text();
    StepSeconds(1);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_EQ(casinos->_selectedCasinoId, 2);

    Quillamor::Mgrs::GameMgr::instance()->currentStge(Quillamor::Mgrs::GameMgr::GameStage::Lobby);
    Views().GoToCorrespondingUI(UIViewType::UILobby, nullptr);
    Tile* again = TileOf("1");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(Shown(again->_dlIcon.Get()));
    EXPECT_FALSE(again->IsStartedClickBtnCoroutine());
}

}  // namespace
}  // namespace quill::testing
