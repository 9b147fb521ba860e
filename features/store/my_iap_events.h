#pragma once

#include "platform/engine/delegate.h"
#include "platform/sdk/purchase_client.h"

// What a purchase button or listener tells its screen: a purchase the game server accepted, or a
// purchase the store refused (the product is null when the store knows none).
using PurchaseCompleteEvent = quill::engine::Delegate<const quill::sdk::Product&>;
using PurchaseFailedEvent = quill::engine::Delegate<const quill::sdk::Product*, quill::sdk::PurchaseFailureReason>;
