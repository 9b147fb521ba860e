#pragma once

#include <string>
#include <string_view>

#include "server/records/game_reply.h"
#include "server/requests/catalogue/development_request.h"

namespace Quillamor::API {

// A development request: the current room's reel strips. No flow sends it.
class APIGetGame : public DevelopmentRequest<APIGetGame, GameReply::ResponseData> {
    QUILL_COMPONENT(APIGetGame)
public:
    static constexpr std::string_view kPath = "slot/api/rooms/{0}/game/";
    static std::string PathArgument(const Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler& casinos) { return casinos._selectedRoomId; }
};

}  // namespace Quillamor::API
