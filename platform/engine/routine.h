#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace quill::engine {

class RoutineScheduler;
struct RoutineRecord;

// A step routine: a C++20 coroutine owned by a component and resumed by the world's frame
// loop. Write routines as member functions or free functions taking their arguments by value;
// a capturing lambda's captures die with the lambda object, before the routine resumes.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to a scheduler, which owns it from then on.
    Handle Release() { return std::exchange(_handle, {}); }

    // `co_await OtherRoutine()` runs the other routine under the same owner and resumes when it
    // has finished (at once if it finishes without waiting).
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

// Names a started routine; stays valid (and reads as finished) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// The waits a routine can `co_await`.
struct WaitForSeconds {
    float seconds;  // scaled time: a time scale of 0 holds it
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};
struct WaitForRoutine {
    RoutineHandle routine;  // resumes when that routine has ended (or at once if it has)
};

namespace detail {
enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Child };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    uint64_t child = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> awaiting);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter operator co_await(WaitForSeconds w) { return {detail::WaitKind::Seconds, w.seconds}; }
inline detail::WaitAwaiter operator co_await(WaitForSecondsRealtime w) { return {detail::WaitKind::Realtime, w.seconds}; }
inline detail::WaitAwaiter operator co_await(NextFrame) { return {detail::WaitKind::NextFrame}; }
inline detail::WaitAwaiter operator co_await(EndOfFrame) { return {detail::WaitKind::EndOfFrame}; }
inline detail::WaitAwaiter operator co_await(WaitUntil w) { return {detail::WaitKind::Until, 0, std::move(w.condition)}; }
inline detail::WaitAwaiter operator co_await(WaitWhile w) {
    return {detail::WaitKind::Until, 0, [c = std::move(w.condition)] { return !c(); }};
}
inline detail::WaitAwaiter operator co_await(WaitForRoutine w) { return {detail::WaitKind::Child, 0, {}, w.routine.id}; }

}  // namespace quill::engine
