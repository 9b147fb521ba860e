#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/template.h"
#include "platform/engine/world.h"

using namespace quill::engine;

// In which frame what is started during a frame comes due, for every point of the frame game code
// runs at. Nothing made during frame F is due in F itself, except an end-of-frame wait made before
// F's end-of-frame pass and a destroy asked for before F's destroy pass.
namespace {

constexpr float kDt = 0.5f;          // a binary fraction: the clock lands exactly on 1.5 s
constexpr int64_t kActFrame = 2;
constexpr float kFewSeconds = 1.5f;  // three frames

// Where in frame kActFrame the probe acts.
enum class From {
    Update,                  // a component's Update
    Deliveries,              // a system of the deliveries phase (HTTP replies, SDK results)
    Routine,                 // a routine resuming from its own next-frame wait
    RoutineAfterAnother,     // a routine woken in the routine pass by the end of one started before it
    Timer,                   // an Invoke firing
    EndOfFrame,              // a routine resuming from its own end-of-frame wait
    EndOfFrameAfterAnother,  // the same in the end-of-frame pass
    LastPhase,               // a system of the destroy phase, the frame's last
    Count,
};
constexpr std::array<const char*, static_cast<size_t>(From::Count)> kFromNames = {
    "Update", "Deliveries", "Routine", "RoutineAfterAnother", "Timer", "EndOfFrame", "EndOfFrameAfterAnother",
    "LastPhase"};

// What the probe starts there.
enum class Wait {
    ZeroSeconds,
    ZeroSecondsRealtime,
    NextFrame,
    FewSeconds,
    FewSecondsRealtime,
    ConditionAlreadyTrue,
    EndOfFrame,
    InvokeZero,
    InvokeFewSeconds,
    DestroyAfterZero,
    Destroy,
    SceneLoad,
};

class Doomed : public Component {
    QUILL_COMPONENT(Doomed)
public:
    std::function<void()> gone;

protected:
    void OnDestroy() override { gone(); }
};

// Acts once, in frame kActFrame from its start point, and notes the frame in which what it
// started came due.
class Probe : public Component {
    QUILL_COMPONENT(Probe)
public:
    From from = From::Update;
    Wait wait = Wait::NextFrame;
    ObjectRef doomed;
    int64_t actedIn = -1;
    int64_t dueIn = -1;
    int dueCount = 0;

    // Gets to its start point first when that is a routine's wait, so the wait it then makes is
    // made by a routine the scheduler is resuming, not by a new one: its own wait, or the end of
    // `lead`, which runs before it in the pass.
    Routine Acting(From point, bool acts, RoutineHandle lead) {
        if (lead) {
            co_await WaitForRoutine{lead};
        } else if (point == From::Routine) {
            do {
                co_await NextFrame{};
            } while (Frame() < kActFrame);
        } else if (point == From::EndOfFrame) {
            do {
                co_await EndOfFrame{};
            } while (Frame() < kActFrame);
        }
        if (!acts) co_return;
        actedIn = Frame();
        switch (wait) {
            case Wait::ZeroSeconds: co_await WaitForSeconds{0}; break;
            case Wait::ZeroSecondsRealtime: co_await WaitForSecondsRealtime{0}; break;
            case Wait::NextFrame: co_await NextFrame{}; break;
            case Wait::FewSeconds: co_await WaitForSeconds{kFewSeconds}; break;
            case Wait::FewSecondsRealtime: co_await WaitForSecondsRealtime{kFewSeconds}; break;
            case Wait::ConditionAlreadyTrue: co_await WaitUntil{[] { return true; }}; break;
            case Wait::EndOfFrame: co_await EndOfFrame{}; break;
            default: Call(); co_return;
        }
        Due();
    }
    void ActHere() {
        RoutineHandle lead;
        if (from == From::RoutineAfterAnother) lead = StartRoutine(Acting(From::Routine, false, {}));
        if (from == From::EndOfFrameAfterAnother) lead = StartRoutine(Acting(From::EndOfFrame, false, {}));
        StartRoutine(Acting(from, true, lead));
    }
    void Due() {
        dueIn = Frame();
        ++dueCount;
    }

protected:
    void Update() override {
        if (from == From::Update && Frame() == kActFrame) ActHere();
    }

private:
    int64_t Frame() const { return world().clock().frameCount; }
    void Call() {
        switch (wait) {
            case Wait::InvokeZero: Invoke([this] { Due(); }, 0); break;
            case Wait::InvokeFewSeconds: Invoke([this] { Due(); }, kFewSeconds); break;
            case Wait::DestroyAfterZero: world().Destroy(doomed.Get(), 0); break;
            case Wait::Destroy: world().Destroy(doomed.Get()); break;
            case Wait::SceneLoad: world().scenes().LoadAdditive("probe_scene")->completed = [this] { Due(); }; break;
            default: break;
        }
    }
};

// A system that lets the probe act from its phase.
struct ActsInPhase : FrameSystem {
    Ref<Probe> probe;
    void StepFrame(const FrameClock& clock) override {
        if (probe && clock.frameCount == kActFrame) probe->ActHere();
    }
};

struct TimingCase {
    From from;
    Wait wait;
    const char* waitName;
    int framesLater;  // after kActFrame
};

void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.waitName << " from " << kFromNames[static_cast<size_t>(c.from)] << ", due " << c.framesLater
         << " frame(s) later";
}

// Frames after the acting frame, per start point in the order of `From`.
struct TimingRow {
    Wait wait;
    const char* name;
    std::array<int, static_cast<size_t>(From::Count)> framesLater;
};
//                                                       Upd Del Rou RAn Tim EoF EAn Last
const TimingRow kRows[] = {
    {Wait::ZeroSeconds, "ZeroSeconds",                   {1, 1, 1, 1, 1, 1, 1, 1}},
    {Wait::ZeroSecondsRealtime, "ZeroSecondsRealtime",   {1, 1, 1, 1, 1, 1, 1, 1}},
    {Wait::NextFrame, "NextFrame",                       {1, 1, 1, 1, 1, 1, 1, 1}},
    {Wait::FewSeconds, "FewSeconds",                     {3, 3, 3, 3, 3, 3, 3, 3}},
    {Wait::FewSecondsRealtime, "FewSecondsRealtime",     {3, 3, 3, 3, 3, 3, 3, 3}},
    {Wait::ConditionAlreadyTrue, "ConditionAlreadyTrue", {1, 1, 1, 1, 1, 1, 1, 1}},
    {Wait::EndOfFrame, "EndOfFrame",                     {0, 0, 0, 0, 0, 1, 1, 1}},
    {Wait::InvokeZero, "InvokeZero",                     {1, 1, 1, 1, 1, 1, 1, 1}},
    {Wait::InvokeFewSeconds, "InvokeFewSeconds",         {3, 3, 3, 3, 3, 3, 3, 3}},
    {Wait::DestroyAfterZero, "DestroyAfterZero",         {1, 1, 1, 1, 1, 1, 1, 1}},
    {Wait::Destroy, "Destroy",                           {0, 0, 0, 0, 0, 0, 0, 1}},
    {Wait::SceneLoad, "SceneLoad",                       {1, 1, 1, 1, 1, 1, 1, 1}},
};

std::vector<TimingCase> AllCases() {
    std::vector<TimingCase> cases;
    for (const TimingRow& row : kRows)
        for (size_t from = 0; from < row.framesLater.size(); ++from)
            cases.push_back({static_cast<From>(from), row.wait, row.name, row.framesLater[from]});
    return cases;
}

class FrameTiming : public ::testing::TestWithParam<TimingCase> {
protected:
    ActsInPhase system;  // outlives the world that calls it
    World world;
    Probe* probe = world.CreateObject("probe")->AddComponent<Probe>();

    void SetUp() override {
        const TimingCase& c = GetParam();
        probe->from = c.from;
        probe->wait = c.wait;
        auto* doomed = world.CreateObject("doomed")->AddComponent<Doomed>();
        doomed->gone = [watcher = Ref<Probe>(probe)] {
            if (watcher) watcher->Due();  // the world's teardown may take the probe first
        };
        probe->doomed = doomed->gameObject();
        world.assets().Add(Template::Parse("probe_scene", "{}", nullptr));
        system.probe = probe;
        switch (c.from) {
            case From::Deliveries: world.AddSystem(FramePhase::Deliveries, &system); break;
            case From::LastPhase: world.AddSystem(FramePhase::Destroy, &system); break;
            case From::Timer: probe->Invoke([this] { probe->ActHere(); }, kActFrame * kDt); break;
            case From::Update: break;
            default: probe->ActHere(); break;  // the routine start points make their way there
        }
    }
};

}  // namespace

TEST_P(FrameTiming, ComesDueInTheFrameItsStartPointAllows) {
    const TimingCase& c = GetParam();
    for (int frame = 0; frame < 8; ++frame) world.Step(kDt);
    EXPECT_EQ(probe->actedIn, kActFrame);
    EXPECT_EQ(probe->dueCount, 1);
    EXPECT_EQ(probe->dueIn, kActFrame + c.framesLater);
}

INSTANTIATE_TEST_SUITE_P(EveryStartPointAndWait, FrameTiming, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TimingCase>& info) {
                             return std::string("From") + kFromNames[static_cast<size_t>(info.param.from)] + "_" +
                                    info.param.waitName;
                         });
