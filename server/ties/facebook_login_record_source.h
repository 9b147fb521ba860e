#pragma once

#include "platform/data/json.h"

namespace Quillamor::API {

// Provided by the Facebook manager (Frameworks::Provide): its Facebook login record (`id`, `name`,
// `friends`, `email`, `accessToken`, `profilePicUrl`) as a JSON object in member order; null when
// no Facebook user has signed in.
class IFacebookLoginRecordSource {
public:
    virtual ~IFacebookLoginRecordSource() = default;
    virtual quill::data::OrderedJson FacebookLoginRecord() const = 0;
};

}  // namespace Quillamor::API
