#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/Names.h"
#include "engine/base/Object.h"

namespace engine {
namespace detail {

[[noreturn]] void ThrowAbsent(std::string_view typeName);

} // namespace detail

// A checked handle to an Object. It owns nothing, reads as a null pointer once its target is destroyed,
// and throws rather than reach freed memory. A header that only holds one need not include T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? static_cast<const Object*>(object)->lifeline : nullptr) {}
    Ref(const Ref& other) : Ref(other.target, other.lifeline) {}
    Ref(Ref&& other) noexcept { Swap(other); }

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    ~Ref() {
        if (lifeline) {
            lifeline->Release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        Swap(other);
        return *this;
    }

    T* Get() const { return lifeline && lifeline->state == State::ALIVE ? target : nullptr; }
    operator T*() const { return Get(); }

    // A destroyed object can still be used until it is freed at the end of the frame.
    T* operator->() const {
        if (!lifeline || lifeline->state == State::FREED) {
            detail::ThrowAbsent(TypeName<T>());
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    using State = Object::Lifeline::State;

    Ref(T* target, Object::Lifeline* lifeline) : target(target), lifeline(lifeline) {
        if (lifeline) {
            ++lifeline->holders;
        }
    }

    void Swap(Ref& other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
    }

    T* target = nullptr;
    Object::Lifeline* lifeline = nullptr;
};

} // namespace engine
