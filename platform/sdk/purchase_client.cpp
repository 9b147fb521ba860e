#include "platform/sdk/purchase_client.h"

namespace quill::sdk {

std::string_view NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

std::string_view NameOf(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::tvOS: return "tvOS";
        case RuntimePlatform::WSAPlayerX86: return "WSAPlayerX86";
        case RuntimePlatform::WSAPlayerX64: return "WSAPlayerX64";
        case RuntimePlatform::WSAPlayerARM: return "WSAPlayerARM";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    }
    return "Unknown";
}

}  // namespace quill::sdk
