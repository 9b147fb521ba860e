#pragma once

#include <memory>

namespace Quillamor::Data {
class DataNode;
}
namespace Quillamor::API::PlayerInboxReply {
class RouletteList;
}

namespace Quillamor::API {

// Provided by the slot room (Frameworks::Provide), which knows the room theme's wheel pictures:
// the wheel popup's record for a spin-progress wheel the server has just awarded, in the wheel's
// progress-bar result mode with the theme's rings and centre picture. Read by the unit that
// redeems the spin-progress gift before it opens the wheel.
class ISpinProgressWheelSource {
public:
    virtual ~ISpinProgressWheelSource() = default;
    virtual std::shared_ptr<Quillamor::Data::DataNode> ProgressBarWheelRecord(
        std::shared_ptr<Quillamor::API::PlayerInboxReply::RouletteList> wheel) = 0;
};

}  // namespace Quillamor::API
