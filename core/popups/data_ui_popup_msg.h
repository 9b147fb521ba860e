#pragma once

#include <string>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"

namespace Quillamor::Data::UIPopups {

// Base of every popup record. `_confirmDelegate` runs when the popup closes: the caller's close
// callback, or, in the record a popup hands its confirm buttons, the popup's own close.
class DataUIPopupMsg : public GenericDataNode<DataUIPopupMsg> {
public:
    std::string _popupMsg;
    CB _confirmDelegate;
};

}  // namespace Quillamor::Data::UIPopups
