#pragma once

#include <string_view>

#include "platform/sdk/purchase_client.h"

// The console lines of a purchase's receiver (`who`: "IAPButton", "IAPListener"): what it heard,
// with the product id and the answer or reason, never the receipt.
void LogPurchaseReceived(std::string_view who, const quill::sdk::Product& purchase, quill::sdk::PurchaseProcessingResult answer);
void LogPurchaseFailed(std::string_view who, const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);
