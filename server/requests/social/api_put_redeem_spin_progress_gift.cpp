#include "server/requests/social/api_put_redeem_spin_progress_gift.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/result_reply.h"
#include "server/state/stores.h"

namespace Quillamor::API {

quill::engine::Routine APIPutRedeemSpinProgressGift::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(LoggedGet(RestUrl(Common::API_SUBPATH_PUT_PROGRESS_GIFT, {Stores::SelectedRoomId()}), "apiPath : "),
                    Authorization::Session, KeepAsResult(_responseData));
}

}  // namespace Quillamor::API
