#pragma once
// Step-wise routines as C++20 coroutines. A routine is a function returning
// `Routine` that awaits one of the waits below:
//
//   co_await WaitForSeconds{0.1f};        game time (scaled), checked each frame
//   co_await WaitForSecondsRealtime{1};   real time since start-up
//   co_await NextFrame{};                 resume in the next frame's routine stage
//   co_await WaitForEndOfFrame{};         resume after this frame has rendered
//   co_await WaitForFixedUpdate{};        resume after the next fixed step
//   co_await WaitUntil{[&]{ return ...; }};  checked once per frame
//   co_await WaitWhile{[&]{ return ...; }};
//   co_await OtherRoutine();              run a nested routine to its end
//   auto r = co_await request;            an AsyncOperation (e.g. a web request)
//
// A wait registered in one stage is never satisfied in that same stage, so a
// routine never resumes twice in a stage.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Behaviour;

struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

// Something that finishes later (on the main thread's view), e.g. a web request.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Child };

struct RoutineState {
    std::coroutine_handle<> handle;
    Behaviour* owner = nullptr;  // routines are stopped before their owner goes away
    std::string name;
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    uint64_t frame = 0;   // frame in which the current wait was registered
    uint64_t stage = 0;   // stage serial in which the current wait was registered
    RoutineState* parent = nullptr;
    RoutineState* child = nullptr;
    bool done = false;
    bool stopped = false;
};

// A weak reference to a running routine, for StopCoroutine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool running() const {
        auto s = s_.lock();
        return s && !s->done && !s->stopped;
    }
    std::shared_ptr<RoutineState> lock() const { return s_.lock(); }

private:
    std::weak_ptr<RoutineState> s_;
};

// Registers a wait on the routine currently suspending (defined in Routine.cpp).
void RegisterWait(RoutineState* st, WaitKind kind, double until = 0, std::function<bool()> cond = {});
void LogRoutineFailure();

class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(handle_type h) noexcept;
        void await_resume() const noexcept {}
    };

    template <class OnSuspend>
    struct WaitAwaiter {
        OnSuspend onSuspend;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) { onSuspend(); }
        void await_resume() const noexcept {}
    };
    // Aggregate deduction is not in every compiler yet (clang 14 lacks it).
    template <class OnSuspend>
    WaitAwaiter(OnSuspend) -> WaitAwaiter<OnSuspend>;

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { LogRoutineFailure(); }

        auto await_transform(WaitForSeconds w);
        auto await_transform(WaitForSecondsRealtime w);
        auto await_transform(NextFrame);
        auto await_transform(WaitForEndOfFrame);
        auto await_transform(WaitForFixedUpdate);
        auto await_transform(WaitUntil w);
        auto await_transform(WaitWhile w);
        auto await_transform(Routine child);
        template <class T>
            requires std::derived_from<T, AsyncOperation>
        auto await_transform(std::shared_ptr<T> op);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    explicit operator bool() const { return bool(h_); }
    // Hands the coroutine over to the scheduler.
    handle_type release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }

private:
    explicit Routine(handle_type h) : h_(h) {}
    handle_type h_{};
};

double RoutineGameTime();
double RoutineRealTime();
// Starts a nested routine whose end the parent awaits; returns the coroutine to run now.
std::coroutine_handle<> StartChildRoutine(RoutineState* parent, Routine::handle_type child);

inline auto Routine::promise_type::await_transform(WaitForSeconds w) {
    auto* st = state;
    return WaitAwaiter{[st, w] { RegisterWait(st, WaitKind::Seconds, RoutineGameTime() + w.seconds); }};
}
inline auto Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto* st = state;
    return WaitAwaiter{[st, w] { RegisterWait(st, WaitKind::RealSeconds, RoutineRealTime() + w.seconds); }};
}
inline auto Routine::promise_type::await_transform(NextFrame) {
    auto* st = state;
    return WaitAwaiter{[st] { RegisterWait(st, WaitKind::NextFrame); }};
}
inline auto Routine::promise_type::await_transform(WaitForEndOfFrame) {
    auto* st = state;
    return WaitAwaiter{[st] { RegisterWait(st, WaitKind::EndOfFrame); }};
}
inline auto Routine::promise_type::await_transform(WaitForFixedUpdate) {
    auto* st = state;
    return WaitAwaiter{[st] { RegisterWait(st, WaitKind::FixedStep); }};
}
inline auto Routine::promise_type::await_transform(WaitUntil w) {
    auto* st = state;
    return WaitAwaiter{[st, c = std::move(w.condition)]() mutable { RegisterWait(st, WaitKind::Until, 0, std::move(c)); }};
}
inline auto Routine::promise_type::await_transform(WaitWhile w) {
    auto* st = state;
    return WaitAwaiter{[st, c = std::move(w.condition)]() mutable {
        RegisterWait(st, WaitKind::Until, 0, [c = std::move(c)] { return !c(); });
    }};
}

struct ChildAwaiter {
    RoutineState* parent;
    Routine child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) {
        return StartChildRoutine(parent, child.release());
    }
    void await_resume() const noexcept {}
};

inline auto Routine::promise_type::await_transform(Routine child) {
    return ChildAwaiter{state, std::move(child)};
}

template <class T>
    requires std::derived_from<T, AsyncOperation>
auto Routine::promise_type::await_transform(std::shared_ptr<T> op) {
    struct OpAwaiter {
        RoutineState* st;
        std::shared_ptr<T> op;
        bool await_ready() const noexcept { return !op || op->isDone(); }
        void await_suspend(std::coroutine_handle<>) {
            auto o = op;
            RegisterWait(st, WaitKind::Until, 0, [o] { return o->isDone(); });
        }
        std::shared_ptr<T> await_resume() { return op; }
    };
    return OpAwaiter{state, std::move(op)};
}

}  // namespace eng
