#include "server/requests/session/api_put_update_player_info.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"

namespace Quillamor::API {

void APIPutUpdatePlayerInfo::Fields(quill::engine::FieldVisitor& v) { v("_newNickname", _newNickname); }

quill::engine::Routine APIPutUpdatePlayerInfo::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    const std::string body = JsonObjectBody({{"nickname", _newNickname}});
    Reply::Log("jObj : " + body);
    return Exchange(TextPut(RestUrl(Common::API_SUBPATH_PUT_UPDATE_PLAYER_INFO), body), Authorization::Session,
                    [this](const quill::data::Json& reply) { return KeepReply(reply, _responseData); });
}

}  // namespace Quillamor::API
