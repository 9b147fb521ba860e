#include "server/api/i_api_base.h"

#include <optional>

#include "platform/engine/random_uuid.h"
#include "platform/engine/world.h"

namespace Quillamor::API {

void IAPIBase::CleanUp() { world().Destroy(gameObject()); }

quill::net::HttpRequest IAPIBase::WithIdempotencyKey(quill::net::HttpRequest request) {
    if (_idempotencyKey.empty()) _idempotencyKey = quill::engine::RandomUuid().value_or(std::string());
    if (!_idempotencyKey.empty()) {
        request.WithHeader(std::string(kIdempotencyKeyHeader), _idempotencyKey);
    } else if (request.url.ok()) {  // a request refused already keeps its own reason
        request.url = quill::net::Url::Refused("no Idempotency-Key could be made");
    }
    return request;
}

}  // namespace Quillamor::API
