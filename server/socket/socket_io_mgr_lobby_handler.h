#pragma once

#include "server/socket/socket_io_mgr_basic_handler.h"

namespace Quillamor::Mgrs {

// The realtime channel in the lobby: joins with "GetLobbyData" and hands the mega jackpot, the
// theme jackpots of all casinos and the weekly-jackpot result to the game store and the popups.
class SocketIOMgr_LobbyHandler : public SocketIOMgr_BasicHandler {
    QUILL_COMPONENT(SocketIOMgr_LobbyHandler)
public:
    void initSocketOn() override;
    // {"playerId"}.
    void connect() override;

    void GetMegaJackpot(const Event& event);
    void GetThemeJackpot(const Event& event);
    // Opens the weekly-jackpot result once no other popup shows; a result without a gift id shows
    // nothing.
    void GetMegaJackpotResoult(const Event& event);
};

}  // namespace Quillamor::Mgrs
