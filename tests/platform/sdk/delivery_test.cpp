#include <gtest/gtest.h>

#include "tests/platform/sdk/sdk_harness.h"

using namespace quill::sdk;
using quill::engine::Callback;
using quill::engine::Component;
using sdk_test::Harness;
using sdk_test::PhaseProbe;

namespace {

// Makes a call from inside its Update, so that a result delivered in the calling frame would show.
class Caller : public Component {
    QUILL_COMPONENT(Caller)
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The exchange empties the action before it is called, so it runs once however many frames
        // are stepped.
        if (auto call = std::exchange(action, nullptr)) call();
    }
};

struct CallCase {
    const char* name;
    std::function<void(Harness&)> prepare;
    // Makes the call; `arrived` is called once its result reaches the game.
    std::function<void(Harness&, Callback<> arrived)> call;
};

template <class Result, class Arg = const Result&>
Callback<Arg> Forward(Callback<> arrived) {
    return [arrived](Arg) { arrived(); };
}

void Nothing(Harness&) {}
void InitFacebook(Harness& h) { h.InitFacebook(); }
void InitStore(Harness& h) { h.InitStore(); }

const std::vector<CallCase> kCalls = {
    {"FacebookInit", Nothing, [](Harness& h, Callback<> arrived) { h.facebook().Init(arrived, [](bool) {}); }},
    {"FacebookLogin", InitFacebook,
     [](Harness& h, Callback<> arrived) { h.facebook().LogInWithReadPermissions({"public_profile"}, Forward<FacebookLoginResult, const FacebookLoginResult*>(arrived)); }},
    {"FacebookLoginBeforeInit", Nothing,
     [](Harness& h, Callback<> arrived) { h.facebook().LogInWithReadPermissions({"email"}, Forward<FacebookLoginResult, const FacebookLoginResult*>(arrived)); }},
    {"FacebookGraphGet", [](Harness& h) { h.InitFacebook(), h.facebook().ScriptGraph(Answer<std::string>::Succeed("{}")); },
     [](Harness& h, Callback<> arrived) { h.facebook().GraphGet("/me?fields=name", Forward<FacebookGraphResult>(arrived)); }},
    {"FacebookGraphGetRefusedPath", InitFacebook,
     [](Harness& h, Callback<> arrived) { h.facebook().GraphGet("/me/../x", Forward<FacebookGraphResult>(arrived)); }},
    {"FacebookAppRequest", InitFacebook,
     [](Harness& h, Callback<> arrived) { h.facebook().AppRequest({.message = "Hi"}, Forward<FacebookAppRequestResult>(arrived)); }},
    {"FacebookShareLink", InitFacebook,
     [](Harness& h, Callback<> arrived) { h.facebook().ShareLink({"https://example.test/app", "", ""}, Forward<FacebookShareResult>(arrived)); }},
    {"AppleLogin", Nothing, [](Harness& h, Callback<> arrived) { h.sdk->apple().Login(Forward<AppleSignInResult>(arrived)); }},
    {"StoreInitialize", Nothing,
     [](Harness& h, Callback<> arrived) {
         h.listener->onAnyCall = arrived;
         h.store().Initialize({"chip_1"}, h.listener);
     }},
    {"StorePurchase", InitStore,
     [](Harness& h, Callback<> arrived) {
         h.listener->onAnyCall = arrived;
         h.store().InitiatePurchase("chip_1");
     }},
    {"StorePurchaseCancelled", [](Harness& h) { h.InitStore(), h.store().ScriptPurchase(Answer<NoData, PurchaseFailureReason>::Cancel()); },
     [](Harness& h, Callback<> arrived) {
         h.listener->onAnyCall = arrived;
         h.store().InitiatePurchase("chip_1");
     }},
    {"StoreRestore", InitStore, [](Harness& h, Callback<> arrived) { h.store().RestoreTransactions([arrived](bool) { arrived(); }); }},
    {"AnalyticsDependencyCheck", Nothing,
     [](Harness& h, Callback<> arrived) {
         h.sdk->analytics().CheckAndFixDependencies([arrived](AnalyticsDependencyStatus) { arrived(); });
     }},
};

class EveryResult : public testing::TestWithParam<CallCase> {};

TEST_P(EveryResult, ArrivesInTheDeliveriesPhaseOfALaterFrame) {
    Harness h;
    GetParam().prepare(h);
    auto* caller = h.world.CreateObject("caller")->AddComponent<Caller>();
    int64_t callFrame = -1, arrivalFrame = -1;
    int arrivals = 0;
    PhaseProbe::Phase arrivalPhase = PhaseProbe::Phase::Outside;
    caller->action = [&] {
        callFrame = h.world.clock().frameCount;
        GetParam().call(h, [&] {
            ++arrivals;
            arrivalFrame = h.world.clock().frameCount;
            arrivalPhase = PhaseProbe::current;
        });
        EXPECT_EQ(arrivals, 0) << "delivered inside the call";
    };
    // Four steps are an upper bound for the call and its result together; how many frames lie
    // between them is left open.
    h.Step(4);
    // The count is not pinned to one, because the listener's hook fires for any of its calls. The
    // frame and phase checked below are those of the last arrival.
    ASSERT_GE(arrivals, 1);
    EXPECT_GT(arrivalFrame, callFrame);
    EXPECT_EQ(arrivalPhase, PhaseProbe::Phase::Deliveries);
}

// The test above shows that the same calls do arrive within four steps, so a count of zero after
// as many steps here is due to the binding. The caller itself stays alive; only the popup goes.
TEST_P(EveryResult, BoundToAComponentDestroyedBeforeItArrivesDoesNothing) {
    Harness h;
    GetParam().prepare(h);
    auto* caller = h.world.CreateObject("caller")->AddComponent<Caller>();
    auto* popup = h.world.CreateObject("popup")->AddComponent<sdk_test::Receiver>();
    int arrivals = 0;
    caller->action = [&] {
        GetParam().call(h, Callback<>::Bound(popup, [&] { ++arrivals; }));
        h.world.Destroy(popup->gameObject());  // gone at the end of the calling frame
    };
    h.Step(4);
    EXPECT_EQ(arrivals, 0);
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores, which
// holds for the names in the table.
INSTANTIATE_TEST_SUITE_P(Sdk, EveryResult, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

TEST(DeliveryQueue, AnOwnerGoingAwayInsideADeliveryTakesItsRestWithIt) {
    quill::engine::World world;
    DeliveryQueue queue(world.clock());
    world.AddSystem(quill::engine::FramePhase::Deliveries, &queue);
    int a = 0, b = 0, c = 0;
    // Only the addresses of these two matter: they mark whose post is whose.
    int ownerA = 0, ownerB = 0;
    // In the first step this sets a to 1 and removes B's post, which is already waiting, so b
    // stays 0. A's other post then raises c to 1 and posts again; the second step runs that one,
    // which makes c 2 and leaves the queue empty.
    queue.Post(&ownerA, [&] { ++a, queue.DropAll(&ownerB); });
    queue.Post(&ownerB, [&] { ++b; });
    queue.Post(&ownerA, [&] { ++c; queue.Post(&ownerA, [&] { ++c; }); });  // posted in a delivery: next frame
    world.Step(0.1f);
    EXPECT_EQ((std::vector{a, b, c}), (std::vector{1, 0, 1}));
    world.Step(0.1f);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
