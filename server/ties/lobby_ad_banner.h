#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"

namespace Quillamor::API::PromotionInfoReply {
struct PromotionInfo;
}

namespace Quillamor::UIs {

// The lobby's banner carousel (the lobby's `UILobbyAdBannerHandler` derives it): given the
// promotions that have a banner, in list order, it keeps those with a banner picture and shows
// them. The promotion manager hands it each new list.
class LobbyAdBanner : public quill::engine::Component {
public:
    using Promotions = std::vector<std::shared_ptr<Quillamor::API::PromotionInfoReply::PromotionInfo>>;
    virtual void Init(const Promotions& promotions) = 0;
};

}  // namespace Quillamor::UIs
