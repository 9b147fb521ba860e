/*
 * Runs step routines for components: starting one resumes it up to its first wait, and the
 * awaiters called from inside it note in its RoutineRecord what it waits for. StepWaits and
 * StepEndOfFrame later resume the records whose wait is over, while a wait for another routine
 * ends through Finish or Discard of that routine. An ended record loses its handle at once but
 * stays in _order until Compact, so references held further up the call stack remain valid.
 */
#include "platform/engine/routine_scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/console.h"

namespace quill::engine {

// ---------------------------------------------------------------- Routine

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Release leaves the handle null, so a routine handed to the scheduler isn't destroyed a
    // second time here.
    if (_handle) _handle.destroy();
}

// Returning from here takes the coroutine to its final suspend point, so Resume sees it as done
// and its waiters go on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    Console::Error("A routine ended with an exception; it is stopped");
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    RoutineRecord* parent = awaiting.promise().record;
    // False means the child finished during its first run, and the awaiting routine then continues
    // without suspending.
    return parent->scheduler->StartNested(*parent, std::move(*this));
}

bool detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
    RoutineRecord* record = awaiting.promise().record;
    if (kind == WaitKind::Child) return record->scheduler->WaitForRoutine(*record, child);
    record->scheduler->SetWait(*record, kind, seconds, std::move(condition), 0);
    return true;
}

// ---------------------------------------------------------------- scheduler

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : _order)
        if (record->handle) record->handle.destroy();
}

RoutineRecord* RoutineScheduler::Find(uint64_t id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

uint64_t RoutineScheduler::Launch(ComponentRef owner, Routine routine) {
    auto record = std::make_unique<RoutineRecord>();
    record->scheduler = this;
    record->id = _nextId++;
    record->handle = routine.Release();
    record->owner = owner;
    // Must be set before the first Resume: the awaiters find the scheduler and the record through
    // the promise.
    record->handle.promise().record = record.get();
    RoutineRecord& r = *record;
    _byId.emplace(r.id, record.get());
    _order.push_back(std::move(record));
    if (Component* c = owner.Get()) c->_routines.push_back(r.id);
    uint64_t id = r.id;
    Resume(r);  // runs up to the first wait
    return id;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    return {Launch(&owner, std::move(routine))};
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const { return Find(routine.id) != nullptr; }

void RoutineScheduler::Resume(RoutineRecord& record) {
    record.wait = detail::WaitKind::None;
    record.running = true;
    record.handle.resume();
    record.running = false;
    // The running flag is down by now, so a Discard made from here really destroys the frame,
    // including one put off because the routine stopped itself.
    if (record.handle.done()) {
        Finish(record);
    } else if (record.stopped) {
        Discard(record);
    }
}

void RoutineScheduler::SetWait(RoutineRecord& record, detail::WaitKind kind, double seconds,
                               std::function<bool()> condition, uint64_t awaited) {
    record.wait = kind;
    record.waitFrame = _clock.frameCount;
    // The pass count goes up as a pass begins, so a wait made during a pass belongs to the next.
    record.endOfFramePass = _endOfFramePasses;
    // Only timed waits read this. At time 2.0, a wait of 0.5 seconds is due once the clock reaches
    // 2.5.
    record.wakeAt = (kind == detail::WaitKind::Realtime ? _clock.unscaledTime : _clock.time) + seconds;
    record.condition = std::move(condition);
    record.awaitedRoutine = awaited;
}

bool RoutineScheduler::WaitForRoutine(RoutineRecord& waiter, uint64_t awaited) {
    RoutineRecord* target = Find(awaited);
    // Waiting for itself would never end, so that counts as already over, like an id no longer in
    // the table.
    if (target == nullptr || target == &waiter) return false;
    SetWait(waiter, detail::WaitKind::Child, 0, {}, awaited);
    target->waiters.push_back(waiter.id);
    return true;
}

bool RoutineScheduler::StartNested(RoutineRecord& parent, Routine child) {
    uint64_t id = Launch(parent.owner, std::move(child));
    return WaitForRoutine(parent, id);
}

// Ended normally: resume whoever waited for it.
void RoutineScheduler::Finish(RoutineRecord& record) {
    // Taken out before Discard, which would otherwise move these waiters to a next-frame wait;
    // after a normal end they resume at once, within the same call.
    std::vector<uint64_t> waiters = std::move(record.waiters);
    Discard(record);
    for (uint64_t id : waiters) {
        RoutineRecord* w = Find(id);
        // Looked up by id and checked again, since a waiter resumed earlier in this loop may have
        // stopped this one.
        if (w != nullptr && !w->stopped && w->wait == detail::WaitKind::Child) Resume(*w);
    }
}

void RoutineScheduler::Discard(RoutineRecord& record) {
    // A coroutine frame must not be destroyed while its code is executing.
    if (record.running) {  // stopped from inside itself: goes once it has suspended
        record.stopped = true;
        return;
    }
    // Whoever waits for it goes on in the next frame, as after a normal end; resuming them here
    // would run their code inside whatever stopped this one (a destroy, another routine).
    for (uint64_t waiter : record.waiters) {
        RoutineRecord* w = Find(waiter);
        if (w != nullptr && w->wait == detail::WaitKind::Child) SetWait(*w, detail::WaitKind::NextFrame, 0, {}, 0);
    }
    record.waiters.clear();
    uint64_t id = record.id;
    if (Component* c = record.owner.Get()) std::erase(c->_routines, id);
    record.handle.destroy();
    record.handle = {};  // the record itself goes at the next compaction
    record.stopped = true;
    _byId.erase(id);
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (RoutineRecord* record = Find(routine.id)) Discard(*record);
}

void RoutineScheduler::StopAllOf(Component& owner) {
    // Iterates over a copy because Discard erases ids from the owner's list.
    for (uint64_t id : std::vector<uint64_t>(owner._routines)) {
        RoutineRecord* record = Find(id);
        if (record != nullptr) Discard(*record);
    }
}

bool RoutineScheduler::Due(const RoutineRecord& r) const {
    if (!r.owner) return false;  // its owner went without stopping it: never run it
    // A wait made in frame 10 is looked at from frame 11 on, even for zero seconds or a condition
    // that already holds.
    if (r.waitFrame >= _clock.frameCount) return false;  // a wait always spans a frame
    switch (r.wait) {
        case detail::WaitKind::Seconds: return _clock.time >= r.wakeAt;
        case detail::WaitKind::Realtime: return _clock.unscaledTime >= r.wakeAt;
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::Until: return r.condition && r.condition();
        // Child and EndOfFrame waits end up here; they are resumed by Finish and StepEndOfFrame
        // instead.
        default: return false;
    }
}

void RoutineScheduler::StepWaits() {
    size_t count = _order.size();  // routines started now first wait in the next frame
    for (size_t i = 0; i < count; ++i) {
        // Indexing copes with _order growing while a routine starts others, and the records stay
        // put because the vector holds them by pointer.
        RoutineRecord* r = _order[i].get();
        if (r->stopped) continue;
        if (!r->owner) {
            Discard(*r);
        } else if (Due(*r)) {
            Resume(*r);
        }
    }
    Compact();
}

void RoutineScheduler::StepEndOfFrame() {
    uint64_t pass = _endOfFramePasses++;
    size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord* r = _order[i].get();
        // In pass 0 the counter already reads 1, so a routine that waits again during the pass is
        // stamped 1 and skipped until pass 1.
        if (r->stopped || r->wait != detail::WaitKind::EndOfFrame || r->endOfFramePass > pass) continue;
        if (r->owner) {
            Resume(*r);
        } else {
            Discard(*r);
        }
    }
    Compact();
}

// Call it only after a stepping loop: erasing earlier would shift the indexes and free records
// still in use by Resume or Finish.
void RoutineScheduler::Compact() {
    std::erase_if(_order, [](const auto& r) { return !r->handle; });
}

}  // namespace quill::engine
