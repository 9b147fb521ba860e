#pragma once

#include <string_view>

#include "core/settings/common.h"
#include "server/requests/session/bind_request.h"

namespace Quillamor::API {

// Ties the Facebook access token in `_idToken` to the signed-in account.
class APIPutUpdatePlayerBindFBAcc : public BindRequest<APIPutUpdatePlayerBindFBAcc> {
    QUILL_COMPONENT(APIPutUpdatePlayerBindFBAcc)
public:
    static constexpr std::string_view kPath = Common::API_SUBPATH_PUT_UPDATE_PLAYER_BIND_FB_ACC;
    static constexpr std::string_view kTokenMember = "fbAccessToken";
};

}  // namespace Quillamor::API
