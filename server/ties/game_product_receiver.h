#pragma once

#include <memory>


namespace Quillamor::API::GameProductReply {
class ResponseData;
}

namespace Quillamor::Mgrs {

// Provided by the store's purchase button manager (`MyIAPButtonManager`, Frameworks::Provide):
// takes each catalogue that arrives and sets up the purchase client with its products.
class IGameProductReceiver {
public:
    virtual ~IGameProductReceiver() = default;
    virtual void initWithData(std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> productInfo) = 0;
};

}  // namespace Quillamor::Mgrs
