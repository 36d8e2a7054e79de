#include "engine/scene/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(coroutine, taken.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) {
        coroutine.destroy();
    }
}

std::optional<Wait> Routine::Step() {
    while (coroutine && !coroutine.done()) {
        promise_type& promise = coroutine.promise();
        if (promise.subject && !*promise.subject) {
            break;
        }
        if (promise.inner.coroutine) {
            if (std::optional<Wait> wait = promise.inner.Step()) {
                return wait;
            }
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
