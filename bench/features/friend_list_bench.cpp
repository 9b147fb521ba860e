// The friend list built from its template for a long list of friends: each friend's profile
// added as an avatar in rows of three with a line under each row, then the frame that lays the
// rows out (per friend, for 50 and 500 friends).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "core/popups/register_popups.h"
#include "core/ui/register.h"
#include "features/social/register_social_components.h"
#include "features/social/ui_popup_friend.h"
#include "lobby/widgets/player_icon_template.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/anim/register.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_components.h"
#include "server/records/friend_data.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct FriendListScene {
    quill::engine::World world;
    std::shared_ptr<quill::engine::Template> description;
    std::vector<std::shared_ptr<FriendData>> friends;

    explicit FriendListScene(int count) {
        quill::ui::RegisterComponents(world.registry());
        quill::anim::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterComponents(world);
        Quillamor::UIs::RegisterPopupComponents(world);
        Quillamor::UIs::RegisterLobbyWidgetComponents(world);
        Quillamor::UIs::RegisterSocialComponents(world);
        Quillamor::UIs::LoadPlayerIconTemplate(world);
        description = Quillamor::Mgrs::LoadContentTemplate(world, "UIPopupFriend", "popups/UIPopupFriend.template.json");
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<FriendData>();
            record->fbId = std::to_string(91000000 + i);
            record->playerId = std::to_string(5000 + i);
            record->nickname = "Friend " + std::to_string(i);
            record->chips = "250000";
            record->sentGift = i % 2 == 0 ? "true" : "false";
            friends.push_back(record);
        }
    }
};

void BM_FriendListBuilt(benchmark::State& state) {
    FriendListScene scene(static_cast<int>(state.range(0)));
    if (scene.description == nullptr) return state.SkipWithError("no friend list template");
    quill::engine::GameObject* holder = scene.world.CreateObject("Popups");
    for (auto _ : state) {
        auto* popup = Quillamor::Mgrs::InstantiatePopup<Quillamor::UIs::UIPopupFriend>(scene.description, holder);
        for (const auto& record : scene.friends) popup->addFd(record);
        scene.world.Step(kFrame);  // the rows and lines laid out
        state.PauseTiming();
        scene.world.Destroy(popup->gameObject());
        scene.world.Step(kFrame);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));  // friends
}

}  // namespace

BENCHMARK(BM_FriendListBuilt)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
