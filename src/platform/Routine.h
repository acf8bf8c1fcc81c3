// Routines: C++20 coroutines that wait for the next frame, the end of the
// frame or a condition, resumed by the runtime. A routine stops when its
// owner component is destroyed.
#pragma once

#include <coroutine>
#include <functional>

namespace platform {

enum class RoutineWait { None, NextFrame, EndOfFrame, Until };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        std::function<bool()> until;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_h(h) {}
    Routine(Routine&& o) noexcept : m_h(o.m_h) { o.m_h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_h) m_h.destroy();
            m_h = o.m_h;
            o.m_h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (m_h) m_h.destroy();
    }
    Handle Release() {
        Handle h = m_h;
        m_h = {};
        return h;
    }

private:
    Handle m_h;
};

// co_await NextFrame{}: resumes after the Update pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

// co_await EndOfFrame{}: resumes after this frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = RoutineWait::EndOfFrame; }
    void await_resume() const noexcept {}
};

// co_await WaitUntil{pred}: checked once per frame after Update.
struct WaitUntil {
    std::function<bool()> ready;
    bool await_ready() const { return ready && ready(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = ready;
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
