#pragma once

namespace Quillamor::Data {

// Root of every parameter record (requests, views, popups, buttons). Records are shared:
// `std::shared_ptr<DataNode>`, narrowed with `std::dynamic_pointer_cast`.
class DataNode {
public:
    virtual ~DataNode() = default;

protected:
    DataNode() = default;
};

// Base of a record type `T` that derives it.
template <class T>
class GenericDataNode : public DataNode {
protected:
    GenericDataNode() = default;
};

}  // namespace Quillamor::Data
