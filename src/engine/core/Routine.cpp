/*
 * Drives coroutines by polling: an await records its wait in the promise and hands control back,
 * and Step later checks that wait and resumes the body once it is over. A Routine owns its
 * coroutine frame, and the promise in that frame owns the nested routine being awaited, so
 * destroying the outer one frees the whole chain.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Resume() {
    if (done()) return true;
    handle_.promise().wait = promise_type::Wait::None;
    handle_.promise().child.reset();
    handle_.resume();
    return handle_.done();
}

bool Routine::Step() {
    if (done()) return true;
    promise_type& p = handle_.promise();
    switch (p.wait) {
        case promise_type::Wait::None:
            break;
        case promise_type::Wait::Frame:
            if (Time::frameCount() <= p.frame) return false;
            break;
        case promise_type::Wait::Seconds:
            // The frame test makes a wait of 0 seconds begun in frame 5 last until frame 6 at
            // least.
            if (Time::frameCount() <= p.frame || Time::timeAsDouble() < p.until) return false;
            break;
        case promise_type::Wait::Nested:
            // The parent steps its child; when the child finishes, the parent resumes in this same
            // step.
            if (p.child && !p.child->Step()) return false;
            break;
    }
    return Resume();
}

void Routine::promise_type::unhandled_exception() {
    std::terminate();
}

bool Routine::promise_type::Awaiter::await_ready() noexcept {
    // A nested routine that finished in its first run needs no wait.
    return kind == Wait::Nested && (!promise->child || promise->child->done());
}

void Routine::promise_type::Awaiter::await_suspend(Handle) noexcept {
    promise->wait = kind;
    promise->frame = Time::frameCount();
    promise->until = Time::timeAsDouble() + seconds;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    child = std::make_unique<Routine>(std::move(nested));
    child->Resume();
    return {this, Wait::Nested, 0};
}

}  // namespace engine
