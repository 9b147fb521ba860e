#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "tests/server/state/game/game_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using Texts = std::vector<std::string>;
using quill::engine::Callback;

// A lobby display as the game's displays observe the stores: registered while enabled.
class StoreDisplay : public quill::engine::Component {
    QUILL_COMPONENT(StoreDisplay)
public:
    // One entry for each call received: the casino ids and, at the same positions, their amounts.
    std::vector<std::pair<Texts, Texts>> themeJackpots;
    Texts megaJackpots;
    std::vector<bool> inLobby;

    // Adding a callback can call it back before this returns, so the lists above may grow during
    // OnEnable.
    void OnEnable() override {
        if (auto* jackpots = Handler(&GameMgr::_allRoomThemeJackpotHandler)) jackpots->AddUpdateProgresCB(ThemeObserver());
        if (auto* mega = Handler(&GameMgr::_megaJackpotHandler)) mega->AddUpdateMegaJackpotCB(MegaObserver());
        if (auto* scene = Handler(&GameMgr::_switchSceneUpdateHandler)) scene->AddIsInLobbyCB(SceneObserver());
    }
    // The observer functions build a new callback on each call, so removal has to match by object
    // and method, not by a stored handle.
    void OnDisable() override {
        if (auto* jackpots = Handler(&GameMgr::_allRoomThemeJackpotHandler)) jackpots->RemoveUpdateProgressCB(ThemeObserver());
        if (auto* mega = Handler(&GameMgr::_megaJackpotHandler)) mega->RemoveUpdateMegaJackpotCB(MegaObserver());
        if (auto* scene = Handler(&GameMgr::_switchSceneUpdateHandler)) scene->RemoveIsInLobbyCB(SceneObserver());
    }

private:
    void UpdateThemeJackpots(Texts casinos, Texts amounts) { themeJackpots.emplace_back(std::move(casinos), std::move(amounts)); }
    void UpdateMegaJackpotAmtText(std::string amount) { megaJackpots.push_back(std::move(amount)); }
    void UpdateIsInLobby(bool isInLobby) { inLobby.push_back(isInLobby); }

    Callback<Texts, Texts> ThemeObserver() { return Callback<Texts, Texts>::Method(this, &StoreDisplay::UpdateThemeJackpots); }
    Callback<std::string> MegaObserver() { return Callback<std::string>::Method(this, &StoreDisplay::UpdateMegaJackpotAmtText); }
    Callback<bool> SceneObserver() { return Callback<bool>::Method(this, &StoreDisplay::UpdateIsInLobby); }
    // The store's handler, or null once the scene is being taken down.
    template <class H>
    static H* Handler(quill::engine::Ref<H> GameMgr::*field) {
        // Displays can be disabled while the scene is coming down, when the manager may already be
        // gone; the callers then skip the handler.
        GameMgr* mgr = GameMgr::instance();
        return mgr != nullptr ? (mgr->*field).Get() : nullptr;
    }
};

class StoreObserversTest : public GameStoresTest {
protected:
    // The component is enabled before this returns, so a replayed value is already recorded when
    // the caller looks.
    StoreDisplay* AddDisplay(const char* name) { return world.CreateObject(name)->AddComponent<StoreDisplay>(); }
    GameMgr_AllRoomThemeJackpotHandler& Jackpots() { return Store(&GameMgr::_allRoomThemeJackpotHandler); }
    GameMgr_MegaJackpotHandler& Mega() { return Store(&GameMgr::_megaJackpotHandler); }
    // Hands the handler a record directly, with no request or server involved.
    void PushMegaJackpot(std::string amount) {
        auto data = std::make_shared<MegaJackpotData>();
        data->megaJackpotAmt = std::move(amount);
        Mega().InitMegaJackpotInfo(data);
    }
};

// Casino "1" appears twice with its own amounts, 100 and 7: the entries are neither merged nor
// sorted.
const std::pair<Texts, Texts> kJackpotLists{{"1", "3", "1"}, {"100", "250.5", "7"}};

// A display added before any data hears nothing until the first refresh; one added after hears
// the stored jackpots at once; disabled or destroyed displays hear nothing.
TEST_F(StoreObserversTest, ThemeJackpotObserversGetBothListsInReplyOrder) {
    StoreDisplay* early = AddDisplay("Early");
    ServeRest("slot/api/themejackpot/all/", R"({"success":"true","themeJackpotList":[{"themeJackpot":"100","casino":"1"},)"
                                            R"({"themeJackpot":"250.5","casino":"3"},{"themeJackpot":"7","casino":"1"}]})");
    ASSERT_TRUE(Send<Quillamor::API::APIGetAllRoomThemeJackpot>(apiMgr->_apiMethods._apiGetAllRoomThemeJackpot));
    EXPECT_TRUE(Jackpots()._isInited);
    EXPECT_TRUE(early->themeJackpots.empty());

    Jackpots().RefreshLobbyThemeJackpotUI();
    ASSERT_EQ(early->themeJackpots.size(), 1u);
    EXPECT_EQ(early->themeJackpots.back(), kJackpotLists);

    StoreDisplay* late = AddDisplay("Late");
    ASSERT_EQ(late->themeJackpots.size(), 1u);
    EXPECT_EQ(late->themeJackpots.back(), kJackpotLists);

    early->gameObject()->SetActive(false);
    world.Destroy(late->gameObject());
    Step();
    Jackpots().RefreshLobbyThemeJackpotUI();
    EXPECT_EQ(early->themeJackpots.size(), 1u);
    early->gameObject()->SetActive(true);
    EXPECT_EQ(early->themeJackpots.size(), 2u);

    log.Clear();
    EXPECT_TRUE(Jackpots().HasThemeJackpot("3"));
    EXPECT_FALSE(Jackpots().HasThemeJackpot("2"));
    EXPECT_TRUE(log.Contains("GameInfo : Check casino [3] has theme jackpot")) << log.Text();
    EXPECT_TRUE(log.Contains("GameInfo : Check casino [2] no theme jackpot")) << log.Text();
}

// The amount is parsed and published only while someone observes; the first observer has the
// stored amount parsed and hears it at once, the text of 0 before any.
TEST_F(StoreObserversTest, MegaJackpotObserversHearTheAmountLastPublished) {
    StoreDisplay* display = AddDisplay("Counter");
    EXPECT_EQ(display->megaJackpots, Texts{"0"});

    display->gameObject()->SetActive(false);
    PushMegaJackpot("5000");
    EXPECT_EQ(Mega().currentAmount, 0);
    display->gameObject()->SetActive(true);
    EXPECT_EQ(display->megaJackpots, (Texts{"0", "5000"}));
    EXPECT_EQ(Mega().currentAmount, 5000);

    for (const char* amount : {"12345", "1234.5", "not a number", "123456789012345678901"}) PushMegaJackpot(amount);
    EXPECT_EQ(display->megaJackpots, (Texts{"0", "5000", "12345", "1234.5", "0", "1.2345678901234568E+20"}));

    world.Destroy(display->gameObject());
    Step();
    PushMegaJackpot("777");
    EXPECT_EQ(Mega().currentAmount, 1.2345678901234568e20);  // nobody observes: not parsed
}

TEST_F(StoreObserversTest, SceneFlagObserversHearTheFlagAtOnceAndOnEachChange) {
    StoreDisplay* display = AddDisplay("Bar");
    auto& scene = Store(&GameMgr::_switchSceneUpdateHandler);
    scene.SetIsInLobby(false);
    display->gameObject()->SetActive(false);
    scene.SetIsInLobby(true);
    // Registering brought true, the flag's value at that time, and the first change brought false.
    // The change back to true came while the display was disabled, so the handler holds it but the
    // display never heard it.
    EXPECT_EQ(display->inLobby, (std::vector<bool>{true, false}));
    EXPECT_TRUE(scene.IsInLobby());
}

// The store keeps the screen awake from its first frame and starts at the login stage; each
// catalogue goes on to the store's purchase flow as the same record.
TEST_F(GameStoresTest, StartKeepsTheScreenOnAndCataloguesReachThePurchaseFlow) {
    EXPECT_TRUE(device->NeverSleep());
    EXPECT_EQ(gameMgr->currentStge(), GameMgr::GameStage::Login);
    ASSERT_TRUE(Send<Quillamor::API::APIGetGameProduct>(apiMgr->_apiMethods._apiGetGameProduct));
    ASSERT_EQ(neighbours->catalogues.size(), 1u);
    EXPECT_EQ(neighbours->catalogues.back(), Store(&GameMgr::_gameProductHandler)._gameProduct);
    EXPECT_NE(neighbours->catalogues.back(), nullptr);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
