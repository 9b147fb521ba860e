#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/api/data_api_request.h"

namespace Quillamor::API {

// Base of every request: a scene component, of which the templates held by the API manager and
// their live clones are made.
class IAPIBase : public quill::engine::Component {
public:
    // Takes over the call's record and starts its first attempt.
    virtual void Init(std::shared_ptr<Data::API::DataAPIRequest> requestData) { (void)requestData; }
    // Starts another attempt of the same call.
    virtual void InitFromFail() {}
    // Destroys the request's scene object (at the end of the frame).
    virtual void CleanUp();
    // Prepares a call of this template's class (`APIBase<T>::PrepareAPI`) for code that holds the
    // template only through the API manager's slot; returns the clone, or null when it could not
    // be prepared.
    virtual IAPIBase* PrepareCall(std::shared_ptr<Data::API::DataAPIRequest> requestData) = 0;
};

}  // namespace Quillamor::API
