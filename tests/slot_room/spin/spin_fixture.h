#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/popup_handler.h"
#include "core/ties/ui_popup_factory.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "server/state/player_mgr.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/state/player_mgr_player_level_up_handler.h"
#include "server/state/player_mgr_player_profile_handler.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "tests/slot_room/scene/room_fixture.h"

namespace Quillamor::API::Testing {

using Type = Quillamor::Mgrs::PopUpUIType;
using Reels = std::vector<std::vector<std::string>>;


// One opened popup of the room: the player closes it after `closeAfter` seconds (never when
// negative), which runs the opener's close callback.
class RoomPopupDouble : public Quillamor::UIs::UIPopupBase {
    QUILL_COMPONENT(RoomPopupDouble)
public:
    Type type = Type::None;
    CB closed;
    std::shared_ptr<Quillamor::Data::DataNode> data;
    float closeAfter = -1;
    std::shared_ptr<std::vector<std::string>> journal;

    void OnExit() override;

protected:
    void Update() override {
        if (closeAfter < 0) return;
        closeAfter -= world().clock().deltaTime;
        if (closeAfter <= 0) OnExit();
    }
};

// The popup factory of the game: every type opens a popup double, journaled "open <type>" and
// "close <type>" with the machine's state at that moment where it matters.
class RoomPopupFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(RoomPopupFactory)
public:
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    float closeAfter = 1.0f;  // how long the player looks at each popup
    struct Opening {
        Type type;
        std::shared_ptr<Quillamor::Data::DataNode> data;
    };
    std::vector<Opening> openings;
    std::vector<quill::engine::Ref<RoomPopupDouble>> live;

    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Type type, CB closePopupCB,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override;
    // The popups of a type opened so far, in opening order.
    std::vector<Opening> Of(Type type) const;
    // The open popup of a type, or null.
    RoomPopupDouble* Live(Type type) const;

protected:
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::Mgrs::IUIPopupFactory>(this); }
};

std::string PopupName(Type type);

// The room scene on a casino theme with the stores a spin reaches, the popup queue with the
// factory double, and the player's record in the store; spins are dealt by the stand-in server.
class SpinTest : public RoomTest {
protected:
    Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler* results = nullptr;
    Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* player = nullptr;
    Quillamor::Mgrs::SlotMgr_SlotInteractionHandler* bets = nullptr;  // the room's lines and bet
    RoomPopupFactory* factory = nullptr;

    void SetUp() override;

    static SlotMachineMgr& Mgr() { return *Machine(); }
    static SlotMachineMgr_SpinHandler& Handler() { return *Mgr()._spinHandler.Get(); }
    static SlotMachineMgr_ScatterHandler& Scatter() { return *Mgr()._scatterHandler.Get(); }
    static std::vector<SlotMachine*> ReelList();

    // The spins the server records, paid ("false") or free ("true").
    std::vector<quill::test::RecordedRequest> Bets();
    size_t PlayerRecordRequests();
    // The player presses spin; steps until the spin is over (nothing runs and no popup is open),
    // at most `seconds` of game time.
    bool PlayUntilIdle(float seconds = 60);
    bool SettleIdle(float seconds = 60);
    bool Idle() const;
    std::vector<std::string> Opened() const;
    // The journal entries that name `what`, in order.
    std::vector<std::string> Journal(const std::string& what) const;
};

}  // namespace Quillamor::API::Testing
