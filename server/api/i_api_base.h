#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/net/http_request.h"
#include "server/api/data_api_request.h"

namespace Quillamor::API {

// The header that tells the server that every request carrying one value is the same operation.
inline constexpr std::string_view kIdempotencyKeyHeader = "Idempotency-Key";

// Base of every request: a scene component, of which the templates held by the API manager and
// their live clones are made.
class IAPIBase : public quill::engine::Component {
public:
    // Takes over the call's record and starts its first attempt.
    virtual void Init(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) { (void)requestData; }
    // Starts another attempt of the same call.
    virtual void InitFromFail() {}
    // Destroys the request's scene object (at the end of the frame).
    virtual void CleanUp();
    // Prepares a call of this template's class (`APIBase<T>::PrepareAPI`) for code that holds the
    // template only through the API manager's slot; returns the clone, or null when it could not
    // be prepared.
    virtual IAPIBase* PrepareCall(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) = 0;
    // Whether the API manager's bypass switch (every finished call counts as successful) applies
    // to this request. A request whose success moves money (a store receipt) says no: a refused
    // receipt must never read as an accepted one.
    virtual bool BypassApplies() const { return true; }

protected:
    // `request` with this call's Idempotency-Key, for a request that must take effect once however
    // often it is sent. The key is a random UUID from the system's source, made on the call's first
    // attempt and kept by its clone, so every attempt of the call (the retries, Retry on the
    // "Network Lost" alert) and every re-send by the HTTP layer carries it, and the next call has
    // a new one. Without a key (the system gave no random bytes) the request is refused, never
    // sent without it.
    quill::net::HttpRequest WithIdempotencyKey(quill::net::HttpRequest request);

private:
    std::string _idempotencyKey;  // not a field: a clone never inherits it from its template
};

}  // namespace Quillamor::API
