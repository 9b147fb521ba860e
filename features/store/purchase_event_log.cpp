#include "features/store/purchase_event_log.h"

#include <string>

#include "platform/engine/console.h"

void LogPurchaseReceived(std::string_view who, const quill::sdk::Product& purchase, quill::sdk::PurchaseProcessingResult answer) {
    const char* answered = answer == quill::sdk::PurchaseProcessingResult::Pending ? "Pending" : "Complete";
    quill::engine::Console::Info(std::string(who) + ".ProcessPurchase(PurchaseEventArgs " + purchase.id + " - " + answered + ")");
}

void LogPurchaseFailed(std::string_view who, const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) {
    quill::engine::Console::Info(std::string(who) + ".OnPurchaseFailed(Product " + (product != nullptr ? product->id : std::string()) +
                                 ", PurchaseFailureReason " + std::string(quill::sdk::NameOf(reason)) + ")");
}
