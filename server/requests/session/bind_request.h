#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/api/api_base.h"
#include "server/api/api_request_bodies.h"
#include "server/records/api_success_response_data.h"
#include "server/requests/kept_reply.h"
#include "server/requests/session/identity.h"

namespace Quillamor::API {

// The code of a bind refused because the identity is tied to another account.
inline constexpr std::string_view kBindIdentityLinkedElsewhere = "2101";

// Ties an identity to the signed-in account: a PUT of {"nickname", <token member>} to the
// class's path. The bind units set `_nickname` and `_idToken` on the template before preparing
// the call. An identity already tied to another account is refused with the code "2101", which
// the failure callback reads from `_errorResponse`.
template <class T>
class BindRequest : public APIBase<T> {
public:
    using ResponseData = APISuccessResponseData;
    static constexpr std::string_view kIdentityLinkedElsewhere = kBindIdentityLinkedElsewhere;

    std::string _nickname;
    std::string _idToken;  // a credential: masked in every log line once it is sent
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_nickname", _nickname);
        v.Secret("_idToken", _idToken);
    }

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) override {
        Identity::KeepOutOfLogs(_idToken);
        auto request = JsonPut(RestUrl(T::kPath), {{"nickname", _nickname}, {T::kTokenMember, _idToken}});
        return this->Exchange(std::move(request), Authorization::Session,
                              [this](const quill::data::Json& reply) { return KeepReply(reply, _responseData); });
    }
};

}  // namespace Quillamor::API
