#pragma once

#include <string>
#include <string_view>

#include "server/records/casino_reply.h"
#include "server/requests/catalogue/development_request.h"

namespace Quillamor::API {

// A development request: the selected casino's reel strips. No flow sends it.
class APIGetCasino : public DevelopmentRequest<APIGetCasino, CasinoReply::ResponseData> {
    QUILL_COMPONENT(APIGetCasino)
public:
    static constexpr std::string_view kPath = "slot/api/casino/{0}/";
    static std::string PathArgument(const Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler& casinos) {
        return std::to_string(casinos._selectedCasinoId);
    }
};

}  // namespace Quillamor::API
