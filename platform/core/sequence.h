#pragma once
// TimedSequence: a C++20 coroutine owned by the behaviour that starts it. Its first step runs
// inside the call that starts it; between steps it waits a number of scaled seconds
// (`co_await rt::seconds(0.5)`) or one frame (`co_await rt::nextFrame()`). Waits count only
// frames after the one in which they began, so a wait of 0 always ends at a later frame, and a
// time scale of 0 freezes every timed wait. A sequence dies with its behaviour's node.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace rt {

class TimedSequence {
  public:
    struct promise_type {
        double waitLeft = 0;
        bool timed = false;             // waiting for seconds (else for the next frame)
        std::uint64_t suspendedAt = 0;  // frame number when the wait began
        const std::uint64_t* frameCounter = nullptr;
        std::exception_ptr error;

        TimedSequence get_return_object() {
            return TimedSequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TimedSequence() = default;
    explicit TimedSequence(Handle h) : h_(h) {}
    TimedSequence(TimedSequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    TimedSequence& operator=(TimedSequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~TimedSequence() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

  private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    double seconds;
    bool timed;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TimedSequence::Handle h) const noexcept {
        auto& p = h.promise();
        p.waitLeft = seconds;
        p.timed = timed;
        p.suspendedAt = p.frameCounter ? *p.frameCounter : 0;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `s` seconds of scaled time; a wait of 0 ends at the next frame.
inline detail::WaitAwaiter seconds(double s) {
    return {s, true};
}
/// Waits until the next frame.
inline detail::WaitAwaiter nextFrame() {
    return {0, false};
}

}  // namespace rt
