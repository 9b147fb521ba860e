#pragma once

#include <memory>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"

namespace Quillamor::Data::API {

// One server call's parameters, filled by the caller before it prepares the call.
class DataAPIRequest : public GenericDataNode<DataAPIRequest> {
public:
    CBWithObj _successCBWithData;  // on success, with the call's result object (null for most)
    CB _successCB;                 // on success
    CBWithObj _failCBWithData;     // carried along; failures reach the caller through _failCB
    CB _failCB;                    // on each failed attempt but the one that opens the alert
    bool _isFailNRetry = false;    // re-send failed attempts
    std::shared_ptr<DataNode> data;  // the argument of the request's step routine
    // When the player gives the call up on the "Network Lost" alert: the call ends here, and
    // neither the success nor the failure callbacks run. A flow sets it to abort itself.
    CB _cancelCB;
};

}  // namespace Quillamor::Data::API
