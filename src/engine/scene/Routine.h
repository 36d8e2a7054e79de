#pragma once

#include <concepts>
#include <coroutine>
#include <optional>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Wait.h"

namespace engine {

// Work spread over frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine Door::OpenLater() {
//         co_await Seconds(1);  // A Wait,
//         co_await Unlock();    // another Routine, run in place,
//         co_await creaking;    // or the handle of one that is running.
//     }
//
// Take parameters by value and never write one as a capturing lambda: both would dangle. A routine that
// is a method of an Object ends when that object is destroyed, whichever component it runs on.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs to the next wait and returns it, or nothing once the routine has ended.
    // Once `isStopped` is set, from inside it, it goes no further than its next co_await.
    std::optional<Wait> Step(const bool& isStopped = false);

    // Its object has been destroyed.
    bool IsOrphaned() const;

    // False for one that was cut short by the destruction of its object.
    bool RanToItsEnd() const { return !coroutine || coroutine.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <std::derived_from<Object> Subject, class... Parameters>
    explicit promise_type(const Subject& self, const Parameters&...) : subject(&self) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(const Wait& next) {
        wait = next;
        return {};
    }

    std::suspend_always await_transform(const RoutineHandle& other) {
        return await_transform(Wait{Wait::Kind::ROUTINE, 0, other});
    }

    std::suspend_always await_transform(Routine&& next) {
        inner = std::move(next);
        return {};
    }

private:
    friend class Routine;

    std::optional<Ref<const Object>> subject;
    std::optional<Wait> wait;
    Routine inner;
};

} // namespace engine
