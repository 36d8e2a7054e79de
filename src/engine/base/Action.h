#pragma once

#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Calls `callback` unless it is empty. It calls a copy, so the callback may replace or destroy itself.
template <class... Parameters, class... Arguments>
void Call(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) {
        const auto copy = callback;
        copy(std::forward<Arguments>(arguments)...);
    }
}

// The same for a callback that waits for one answer. It is emptied first, so it may wait again.
template <class... Parameters, class... Arguments>
void CallOnce(std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    Call(std::exchange(callback, nullptr), std::forward<Arguments>(arguments)...);
}

} // namespace engine
