#pragma once

#include "features/store/my_iap_events.h"
#include "platform/engine/component.h"

// Hears the purchases and failures that no purchase button on show claims: a purchase once the
// game server accepted its receipt (the manager posts every purchase, claimed or not), a failure
// as the store reports it.
class MyIAPListener : public quill::engine::Component {
    QUILL_COMPONENT(MyIAPListener)
public:
    // Editor data, as on the button: the store's transaction is closed only after the server's
    // acceptance whatever it says.
    bool consumePurchase = true;
    bool dontDestroyOnLoad = true;  // outlives the scene it was placed in
    PurchaseCompleteEvent onPurchaseComplete;
    PurchaseFailedEvent onPurchaseFailed;

    // The listener's part in a delivered purchase: logged, left open with the store.
    quill::sdk::PurchaseProcessingResult ProcessPurchase(const quill::sdk::Product& purchase);
    void OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
