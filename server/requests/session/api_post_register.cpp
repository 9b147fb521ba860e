#include "server/requests/session/api_post_register.h"

#include "core/settings/common.h"
#include "server/requests/kept_reply.h"
#include "server/requests/session/identity_requests.h"

namespace Quillamor::API {

quill::engine::Routine APIPostRegister::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request =
        IdentityRequests::Device(Common::API_SUBPATH_POST_REGISTER, IdentityRequests::DeviceForm::Registration);
    return Exchange(std::move(request), Authorization::None,
                    [this](const quill::data::Json& reply) { return KeepReply(reply, _responseData); });
}

}  // namespace Quillamor::API
