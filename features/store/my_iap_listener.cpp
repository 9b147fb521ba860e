#include "features/store/my_iap_listener.h"

#include <string>

#include "features/store/my_iap_button_manager.h"
#include "features/store/purchase_event_log.h"
#include "platform/engine/game_object.h"

void MyIAPListener::Fields(quill::engine::FieldVisitor& v) {
    v("consumePurchase", consumePurchase);
    v("dontDestroyOnLoad", dontDestroyOnLoad);
}

// A scene's objects go with the scene; an object at the top of the world stays. Moved in its first
// frame, not while the world is enabling the scene it sits in.
void MyIAPListener::Start() {
    if (dontDestroyOnLoad) gameObject()->SetParent(nullptr, true);
}

void MyIAPListener::OnEnable() {
    if (MyIAPButtonManager* mgr = MyIAPButtonManager::Instance()) mgr->AddListener(this);
}

void MyIAPListener::OnDisable() {
    if (MyIAPButtonManager* mgr = MyIAPButtonManager::Existing()) mgr->RemoveListener(this);
}

quill::sdk::PurchaseProcessingResult MyIAPListener::ProcessPurchase(const quill::sdk::Product& purchase) {
    LogPurchaseReceived("IAPListener", purchase, quill::sdk::PurchaseProcessingResult::Pending);
    return quill::sdk::PurchaseProcessingResult::Pending;
}

void MyIAPListener::OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) {
    LogPurchaseFailed("IAPListener", product, reason);
    onPurchaseFailed(product, reason);
}
