#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/frame_system.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

namespace quill::engine {

class RoutineScheduler;

struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Routine::Handle handle;
    ComponentRef owner;
    detail::WaitKind wait = detail::WaitKind::None;
    double wakeAt = 0;
    int64_t waitFrame = 0;  // frame in which the wait was made
    uint64_t endOfFramePass = 0;
    std::function<bool()> condition;
    uint64_t awaitedRoutine = 0;
    std::vector<uint64_t> waiters;  // routines resumed when this one ends
    bool running = false;
    bool stopped = false;
};

// Owns every running step routine and resumes each when its wait is over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : _clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAllOf(Component& owner);
    bool IsRunning(RoutineHandle routine) const;
    size_t RunningCount() const { return _byId.size(); }

    void StepWaits();       // seconds, realtime, next-frame and condition waits
    void StepEndOfFrame();  // end-of-frame waits made before this pass began

    // Called by the awaiters from inside a suspending routine.
    void SetWait(RoutineRecord& record, detail::WaitKind kind, double seconds, std::function<bool()> condition,
                 uint64_t awaited);
    bool WaitForRoutine(RoutineRecord& waiter, uint64_t awaited);  // false: already ended
    bool StartNested(RoutineRecord& parent, Routine child);         // false: ended at once

private:
    RoutineRecord* Find(uint64_t id) const;
    uint64_t Launch(ComponentRef owner, Routine routine);
    void Resume(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void Discard(RoutineRecord& record);
    void Compact();
    bool Due(const RoutineRecord& record) const;

    const FrameClock& _clock;
    std::vector<std::unique_ptr<RoutineRecord>> _order;  // start order; ended ones lose their handle
    std::unordered_map<uint64_t, RoutineRecord*> _byId;
    uint64_t _nextId = 1;
    uint64_t _endOfFramePasses = 0;
};

}  // namespace quill::engine
