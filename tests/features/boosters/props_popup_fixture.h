#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/boosters/ui_popup_props.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Boosters::Testing {

// The request scene signed in at the stand-in server with the player and game stores, the
// catalogue loaded, no booster running and the boosters' countdowns on a clock the test moves.
class PropsPopupTest : public Quillamor::API::Testing::APITest {
protected:
    using Popup = Quillamor::UIs::UIPopupProps;
    using Slot = Popup::Slot;
    using Kind = Quillamor::UIs::UIPopupPropsType;

    static constexpr const char* kPlayerId = "1001";
    Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* playerInfo = nullptr;
    Quillamor::Mgrs::PlayerMgr_PlayerUsedAssetHandler* usedAssets = nullptr;
    Quillamor::Mgrs::GameMgr_GameProductHandler* catalogue = nullptr;
    int64_t localNow = 1'767'225'600'000;  // the boosters' clock, in milliseconds
    quill::engine::Ref<Popup> popup;

    void SetUp() override;

    // The server holds these amounts of the experience boosters, in catalogue order.
    void HoldExp(const std::vector<int>& amounts);
    // Starts a booster at the server, as another device would.
    void StartAtServer(const std::string& assetTypeCode);
    // Fetches the player record and the running boosters.
    void RefreshStores();
    // The popup from its template on the system layer, entered; its buttons take taps.
    void OpenPopup();
    // The slots of a panel as the popup holds them now.
    std::vector<Slot*> Slots(Kind kind) const;
    // Taps an object's engine button through the input path; true when the tap clicked it.
    bool Tap(const quill::engine::Component& on);
    // Taps the use button of a slot of the panel shown and steps until its flow has called back
    // (or `frames` pass); true when it did.
    bool UseAndWait(int index, int frames = 1200);
    // Steps `ms` of the boosters' clock in one frame.
    void Advance(int64_t ms);

    std::string CodeAt(Kind kind, int index) const;
    size_t Sent(const std::string& sub) const { return server.Requests(Path(sub)).size(); }
    static bool Shown(const quill::engine::ObjectRef& object) { return object && object->activeSelf(); }
    static std::string TextOf(const quill::engine::Ref<Quillamor::UIs::UIPopupProps_UsedAssetEffectCountDownText>& countDown) {
        return countDown && countDown->_countDownTxt ? countDown->_countDownTxt->text : "<none>";
    }
};

}  // namespace Quillamor::Boosters::Testing
