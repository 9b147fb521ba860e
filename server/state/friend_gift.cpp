#include "server/state/friend_gift.h"

#include <string>
#include <utility>

#include "core/debug/game_log.h"
#include "platform/data/json.h"
#include "server/api/data_api_request.h"
#include "server/api/data_api_text.h"
#include "server/state/template_call.h"

namespace Quillamor::Mgrs {

bool FriendGift::Send(std::shared_ptr<FriendData> to, OnReply onReply) {
    if (to == nullptr || !CanSend(*to)) return false;
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = false;
    request->data = std::make_shared<Quillamor::Data::API::DataAPIText>(to->fbId);
    request->_successCBWithData += onReply;
    request->_failCB += [onReply]() mutable { onReply(nullptr); };
    _to = std::move(to);
    _pending = PrepareTemplateCall(&APIMgr::APIMethod::_APIPostCreateFriendGift, "_APIPostCreateFriendGift", std::move(request));
    return _pending;
}

bool FriendGift::Answered(const std::shared_ptr<Quillamor::Data::DataNode>& reply) {
    _pending = false;
    auto* text = dynamic_cast<const Quillamor::Data::API::DataAPIText*>(reply.get());
    const std::string body = text != nullptr ? text->text : std::string();
    GameLog(DebugMsgCategory::ServerAPI, "Send Gift: \n" + body);
    auto json = quill::data::ParseJson(body);
    const bool sent = json.ok() && json->is_object() && json->value("success", quill::data::Json()) == "true";
    if (!sent || _to == nullptr) return false;
    _to->isSentGift(true);
    return true;
}

}  // namespace Quillamor::Mgrs
