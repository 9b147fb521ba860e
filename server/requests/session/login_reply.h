#pragma once

#include <memory>

#include "core/save/login_status_setting.h"
#include "server/api/api_base.h"
#include "server/records/api_post_login_response_data.h"

namespace Quillamor::API {

// A login reply, kept in `kept`. When it fits, its session tokens become the API manager's, and
// `mode` becomes the session's login mode in the player store and the saved login state.
ReplyUse TakeLoginReply(const quill::data::Json& reply, std::shared_ptr<APIPostLoginResponseData>& kept,
                        LoginStatusSetting::LoginMode mode);

}  // namespace Quillamor::API
