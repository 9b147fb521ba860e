#pragma once

#include <memory>

#include "platform/engine/world.h"
#include "platform/net/http_client.h"
#include "platform/sdk/delivery_queue.h"
#include "platform/sdk/local_analytics.h"
#include "platform/sdk/local_apple_sign_in.h"
#include "platform/sdk/local_facebook_sdk.h"
#include "platform/sdk/local_on_screen_keyboard.h"
#include "platform/sdk/local_purchase_client.h"

namespace quill::sdk {

struct LocalSdkSettings {
    FacebookStandInSettings facebook;
    AppleStandInSettings apple;
    StoreStandInSettings store;
};

// Every local stand-in with their delivery queue, and the HTTP client of the Graph stand-in when
// the Facebook settings name a Graph host, registered with the world's Deliveries phase while
// this lives. The world must outlive it.
class LocalSdk {
public:
    explicit LocalSdk(engine::World& world, LocalSdkSettings settings = {});
    ~LocalSdk();
    LocalSdk(const LocalSdk&) = delete;
    LocalSdk& operator=(const LocalSdk&) = delete;

    DeliveryQueue& deliveries() { return _deliveries; }
    LocalFacebookSdk& facebook() { return _facebook; }
    LocalAppleSignIn& apple() { return _apple; }
    LocalPurchaseClient& store() { return _store; }
    LocalAnalytics& analytics() { return _analytics; }
    LocalOnScreenKeyboard& keyboard() { return _keyboard; }

private:
    engine::World& _world;
    DeliveryQueue _deliveries;  // first in, last out: the stand-ins drop their entries from it
    std::unique_ptr<net::HttpClient> _graphHttp;  // before the Facebook stand-in, which cancels its requests
    LocalFacebookSdk _facebook;
    LocalAppleSignIn _apple;
    LocalPurchaseClient _store;
    LocalAnalytics _analytics;
    LocalOnScreenKeyboard _keyboard;
};

}  // namespace quill::sdk
