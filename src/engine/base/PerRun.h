#pragma once

#include <functional>
#include <utility>

namespace engine {

// Remembers how to put one piece of static state back as it was at program start.
void AtEndOfRun(std::function<void()> reset);

// Resets every PerRun value. The engine does this when it shuts down.
void EndRun();

// A static variable that returns to its first value when the engine shuts down, so that a test can
// restart the game inside one process. Only for variables of static storage duration.
template <class T>
class PerRun {
public:
    PerRun() {
        AtEndOfRun([this] { value = T{}; });
    }
    explicit PerRun(T first) : value(first) {
        AtEndOfRun([this, first] { value = first; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(const PerRun& other) { return *this = other.value; }
    PerRun& operator=(T next) {
        value = std::move(next);
        return *this;
    }

    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

} // namespace engine
