#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/server/state/player/player_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

// A widget that follows the player record as the lobby's do: it registers when enabled (when the
// store is there) and again on its first frame, keeps a flag against a second registration, and
// removes itself when disabled.
class PlayerInfoFollower final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerInfoFollower)
public:
    std::vector<std::shared_ptr<PlayerData>> seen;

    void OnEnable() override { Register(); }
    void Start() override { Register(); }
    void OnDisable() override {
        if (auto* store = Store()) store->RemoveUpdatePlayerInfoCB(Observer());
        _registered = false;
    }

private:
    void OnPlayerInfo(std::shared_ptr<PlayerData> record) { seen.push_back(std::move(record)); }
    PlayerMgr_PlayerInfoHandler::Observer Observer() {
        return PlayerMgr_PlayerInfoHandler::Observer::Method(this, &PlayerInfoFollower::OnPlayerInfo);
    }
    static PlayerMgr_PlayerInfoHandler* Store() {
        PlayerMgr* mgr = PlayerMgr::instance();
        return mgr != nullptr ? mgr->_playerInfoHandler.Get() : nullptr;
    }
    void Register() {
        PlayerMgr_PlayerInfoHandler* store = Store();
        if (_registered || store == nullptr) return;
        store->AddUpdatePlayerInfoCB(Observer());
        _registered = true;
    }
    bool _registered = false;
};

TEST_F(PlayerStoresTest, ObserversFollowThePlayerRecordWhileEnabled) {
    auto* early = world.CreateObject("CoinLabel")->AddComponent<PlayerInfoFollower>();
    Step();  // its first frame tries to register a second time
    EXPECT_TRUE(early->seen.empty()) << "no record has arrived yet";

    auto first = FetchChips("10", "0");
    ASSERT_EQ(early->seen.size(), 1u);
    EXPECT_EQ(early->seen[0], first) << "observers get the stored record itself";

    auto* late = world.CreateObject("LevelLabel")->AddComponent<PlayerInfoFollower>();
    ASSERT_EQ(late->seen.size(), 1u) << "an observer added after a record is called at once";
    EXPECT_EQ(late->seen[0], first);

    early->gameObject()->SetActive(false);
    auto second = FetchChips("20", "0");
    EXPECT_EQ(early->seen.size(), 1u) << "a disabled observer is removed";
    EXPECT_EQ(late->seen.back(), second);

    early->gameObject()->SetActive(true);
    ASSERT_EQ(early->seen.size(), 2u) << "enabled again, it is called at once";
    EXPECT_EQ(early->seen[1], second);

    world.Destroy(late->gameObject());
    Step();
    auto third = FetchChips("30", "0");
    ASSERT_EQ(early->seen.size(), 3u) << "one registration, one call per record";
    EXPECT_EQ(early->seen[2], third);
}

// An observer whose object was destroyed without disabling it first (its entry still in the list)
// is never called.
TEST_F(PlayerStoresTest, DestroyedObserverIsNeverCalled) {
    auto calls = std::make_shared<int>(0);
    auto* holder = world.CreateObject("Badge")->AddComponent<PlayerIconDouble>();
    info->AddUpdatePlayerInfoCB(PlayerMgr_PlayerInfoHandler::Observer::Bound(holder, [calls](std::shared_ptr<PlayerData>) { ++*calls; }));
    FetchChips("10", "0");
    EXPECT_EQ(*calls, 1);
    world.Destroy(holder->gameObject());
    Step();
    FetchChips("20", "0");
    EXPECT_EQ(*calls, 1);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
