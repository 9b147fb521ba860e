#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/frame_system.h"
#include "platform/engine/world.h"
#include "platform/sdk/local_sdk.h"

namespace sdk_test {

// Tells which part of the frame is running: set to Deliveries once the Update phase is over and
// to Later once the Routines phase begins.
class PhaseProbe : public quill::engine::FrameSystem {
public:
    enum class Phase { Outside, Deliveries, Later };
    explicit PhaseProbe(Phase marks) : _marks(marks) {}
    void StepFrame(const quill::engine::FrameClock&) override { current = _marks; }
    static inline Phase current = Phase::Outside;

private:
    Phase _marks;
};

// A component that results can be bound to, so that its destruction shows whether they still run.
class Receiver : public quill::engine::Component {
    QUILL_COMPONENT(Receiver)
public:
    int arrivals = 0;
    void Arrived() { ++arrivals; }
};

// The game's purchase listener, recording every call; `onAnyCall` runs after each.
class RecordingListener : public quill::sdk::PurchaseListener {
public:
    std::vector<std::string> calls;  // "OnInitialized", "ProcessPurchase <id>", "OnPurchaseFailed <id|-> <reason>"
    std::vector<quill::sdk::Product> purchases;
    quill::sdk::PurchaseProcessingResult answer = quill::sdk::PurchaseProcessingResult::Complete;
    std::function<void()> onAnyCall;

    void OnInitialized() override { Note("OnInitialized"); }
    void OnInitializeFailed(quill::sdk::InitializationFailureReason reason) override {
        Note("OnInitializeFailed " + std::string(quill::sdk::NameOf(reason)));
    }
    quill::sdk::PurchaseProcessingResult ProcessPurchase(const quill::sdk::Product& purchase) override {
        purchases.push_back(purchase);
        Note("ProcessPurchase " + purchase.id);
        return answer;
    }
    void OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) override {
        Note("OnPurchaseFailed " + (product ? product->id : std::string("-")) + " " + std::string(quill::sdk::NameOf(reason)));
    }

private:
    void Note(std::string call) {
        calls.push_back(std::move(call));
        if (onAnyCall) onAnyCall();
    }
};

// A world with every stand-in and the phase probes around the Deliveries phase.
struct Harness {
    quill::engine::World world;
    PhaseProbe afterUpdate{PhaseProbe::Phase::Deliveries};
    PhaseProbe beforeRoutines{PhaseProbe::Phase::Later};
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();

    explicit Harness(quill::sdk::LocalSdkSettings settings = {}) {
        world.AddSystem(quill::engine::FramePhase::Update, &afterUpdate);
        sdk = std::make_unique<quill::sdk::LocalSdk>(world, std::move(settings));
        world.AddSystem(quill::engine::FramePhase::Routines, &beforeRoutines);
    }
    ~Harness() { PhaseProbe::current = PhaseProbe::Phase::Outside; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
        PhaseProbe::current = PhaseProbe::Phase::Outside;
    }
    quill::sdk::LocalFacebookSdk& facebook() { return sdk->facebook(); }
    quill::sdk::LocalPurchaseClient& store() { return sdk->store(); }

    void InitFacebook() {
        facebook().Init([] {}, [](bool) {});
        Step();
    }
    void InitStore(std::vector<std::string> ids = {"chip_1", "chip_2"}) {
        store().Initialize(std::move(ids), listener);
        Step();
        listener->calls.clear();
    }
};

}  // namespace sdk_test
