/*
 * Drives coroutine frames by hand: Step resumes a routine, running nested ones in place, until one
 * yields a Wait for the caller to time.
 */
#include "engine/scene/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine ends up in `taken` and is destroyed with it; a self-move gets its own
    // back.
    Routine taken(std::move(other));
    std::swap(coroutine, taken.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) {
        coroutine.destroy();
    }
}

bool Routine::IsOrphaned() const {
    return coroutine && coroutine.promise().subject && !*coroutine.promise().subject;
}

std::optional<Wait> Routine::Step(const bool& isStopped) {
    while (coroutine && !coroutine.done() && !isStopped) {
        promise_type& promise = coroutine.promise();
        if (IsOrphaned()) {
            break;
        }
        if (promise.inner.coroutine) {
            if (std::optional<Wait> wait = promise.inner.Step(isStopped)) {
                return wait;
            }
            // An inner routine orphaned midway lands here too, and the outer one carries on.
            promise.inner = {};
            continue;
        }
        coroutine.resume();
        if (promise.wait) {
            return std::exchange(promise.wait, std::nullopt);
        }
    }
    return std::nullopt;
}

} // namespace engine
