#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/all_room_theme_jackpot_reply.h"

namespace Quillamor::Mgrs {

// The theme jackpots of all casinos, as the lobby tiles show them. Observers always get two new
// lists of equal length in the order of `themeJackpotList`: the casino ids and the amounts.
class GameMgr_AllRoomThemeJackpotHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_AllRoomThemeJackpotHandler)
public:
    using Observer = quill::engine::Callback<std::vector<std::string>, std::vector<std::string>>;

    std::shared_ptr<Quillamor::API::AllRoomThemeJackpotReply::ResponseData> _allRoomThemeJackpotData =
        std::make_shared<Quillamor::API::AllRoomThemeJackpotReply::ResponseData>();
    bool _isInited = false;  // some data has arrived
    CBWith2StringLists _updateProgressCB;
    bool _isReady = true;

    void InitAllRoomThemeJackpot(std::shared_ptr<Quillamor::API::AllRoomThemeJackpotReply::ResponseData> reply);
    // Tells every observer the stored jackpots.
    void RefreshLobbyThemeJackpotUI();
    // Adds the observer; once data has arrived it is told the stored jackpots at once.
    void AddUpdateProgresCB(const Observer& observer);
    void RemoveUpdateProgressCB(const Observer& observer) { _updateProgressCB -= observer; }
    // Whether some entry is the casino's.
    bool HasThemeJackpot(const std::string& casinoId) const;
    // The scene-load step switches it off while a room loads.
    void ToggleOperation(bool isReady) { _isReady = isReady; }

private:
    struct Lists {
        std::vector<std::string> casinos;
        std::vector<std::string> jackpots;
    };
    Lists CurrentLists() const;
};

}  // namespace Quillamor::Mgrs
