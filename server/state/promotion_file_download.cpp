#include "server/state/promotion_file_download.h"

#include "core/net/game_http.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::Mgrs {

namespace {

using Bytes = quill::data::Result<std::string>;

Bytes Outcome(quill::net::HttpReply reply) {
    if (!reply.TransportOk()) return Bytes::Fail(reply.transportErrorText);
    if (reply.status < 200 || reply.status > 299) return Bytes::Fail("HTTP status " + std::to_string(reply.status));
    return Bytes::Ok(std::move(reply.body));
}

}  // namespace

std::shared_ptr<PromotionFileDownload> PromotionFileDownload::Start(quill::engine::World& world, std::string_view path) {
    auto download = std::make_shared<PromotionFileDownload>();
    quill::net::Url url = Quillamor::API::PromotionInfoReply::PromotionFilesContainer::FileUrl(path);
    if (!url.ok()) {
        download->bytes = Bytes::Fail(url.refusal());
        download->done = true;
        return download;
    }
    GameHttp::Of(world).client().Send(quill::net::HttpRequest::Get(std::move(url)), [download](quill::net::HttpReply reply) {
        download->bytes = Outcome(std::move(reply));
        download->done = true;
    });
    return download;
}

}  // namespace Quillamor::Mgrs
