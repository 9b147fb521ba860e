#pragma once

#include "core/framework/data_node.h"

namespace Quillamor::Data {

// A number where a record is expected, as the popup-opening unit hands its delay to its popup.
class DataFloat final : public GenericDataNode<DataFloat> {
public:
    explicit DataFloat(float number = 0) : value(number) {}
    float value;
};

}  // namespace Quillamor::Data
