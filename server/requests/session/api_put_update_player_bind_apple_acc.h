#pragma once

#include <string_view>

#include "core/settings/common.h"
#include "server/requests/session/bind_request.h"

namespace Quillamor::API {

// Ties the Apple identity token in `_idToken` to the signed-in account.
class APIPutUpdatePlayerBindAppleAcc : public BindRequest<APIPutUpdatePlayerBindAppleAcc> {
    QUILL_COMPONENT(APIPutUpdatePlayerBindAppleAcc)
public:
    static constexpr std::string_view kPath = Common::API_SUBPATH_PUT_UPDATE_PLAYER_BIND_APPLE_ACC;
    static constexpr std::string_view kTokenMember = "identityToken";
};

}  // namespace Quillamor::API
