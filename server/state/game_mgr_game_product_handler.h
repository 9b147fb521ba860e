#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/api/records/api_get_game_product_records.h"

namespace Quillamor::Mgrs {

// The store catalogue.
class GameMgr_GameProductHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_GameProductHandler)
public:
    std::shared_ptr<API::APIGetGameProductResponseData> _gameProduct;

    void InitGameProduct(std::shared_ptr<API::APIGetGameProductResponseData> reply) { _gameProduct = std::move(reply); }
};

}  // namespace Quillamor::Mgrs
