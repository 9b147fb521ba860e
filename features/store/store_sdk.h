#pragma once

#include "platform/engine/world.h"
#include "platform/sdk/purchase_client.h"

namespace Quillamor {

// The phone store's purchase client the purchase flow buys through: one per world
// (`StoreSdk::Of(world)`). Start-up (or a test) hands it over with Use and clears it with Clear
// before it goes; null while none is handed over.
class StoreSdk {
public:
    static StoreSdk& Of(quill::engine::World& world) { return world.Service<StoreSdk>(); }

    void Use(quill::sdk::PurchaseClient* client) { _client = client; }
    void Clear() { _client = nullptr; }
    quill::sdk::PurchaseClient* client() const { return _client; }

private:
    quill::sdk::PurchaseClient* _client = nullptr;
};

}  // namespace Quillamor
