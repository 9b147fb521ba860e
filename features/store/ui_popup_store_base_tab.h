#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::UIs {

class UIPopupStore;

// One tab of the store, built once when the store opens.
class UIPopupStore_BaseTab : public quill::engine::Component {
public:
    // The store hands every tab the catalogue's coin packages; the tabs of other goods read the
    // catalogue from the game-product store.
    virtual void Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& iapInfo, UIPopupStore* storePopup) {
        (void)iapInfo;
        (void)storePopup;
    }
};

}  // namespace Quillamor::UIs
