#pragma once

#include <string>

namespace Quillamor::Mgrs {

// Provided by the Facebook manager (Frameworks::Provide): the id of the signed-in Facebook user,
// empty when there is none.
class IFacebookUserSource {
public:
    virtual ~IFacebookUserSource() = default;
    virtual std::string FacebookUserId() const = 0;
};

}  // namespace Quillamor::Mgrs
