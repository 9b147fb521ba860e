#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::Mgrs {

// The store catalogue.
class GameMgr_GameProductHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_GameProductHandler)
public:
    std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> _gameProduct;

    // Keeps the catalogue and hands it to the store's purchase flow.
    void InitGameProduct(std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
