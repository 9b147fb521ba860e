#include "server/requests/player/api_post_create_player_used_asset.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"

namespace Quillamor::API {

void APIPostCreatePlayerUsedAsset::Fields(quill::engine::FieldVisitor& v) { v("_usedAssetTypeCode", _usedAssetTypeCode); }

namespace {

// Built outside the routine: g++ 12 cannot keep a braced field list alive across a co_await.
quill::net::HttpRequest StartBoosterRequest(const std::string& usedAssetTypeCode) {
    return JsonPost(RestUrl(Common::API_SUBPATH_POST_CREATE_PLAYER_USED_ASSET), {{"item", usedAssetTypeCode}});
}

}  // namespace

// An empty code is a caller's fault: it is logged, and the request still goes out a frame later
// (the server refuses it).
quill::engine::Routine APIPostCreatePlayerUsedAsset::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    if (_usedAssetTypeCode.empty()) {
        Reply::LogError("_usedAssetTypeCode is invalid");
        co_await quill::engine::NextFrame{};
    }
    co_await Exchange(StartBoosterRequest(_usedAssetTypeCode), Authorization::Session, Keep(_responseData));
}

}  // namespace Quillamor::API
