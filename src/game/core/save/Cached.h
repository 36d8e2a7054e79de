#pragma once

#include "game/Prelude.h"

namespace game {

// A saved value that the save store keeps in memory. Anyone reads it, as a T or through `*`; only the
// store writes it.
template <class T>
class Cached {
public:
    operator const T&() const { return *value; }
    const T& operator*() const { return *value; }

private:
    friend class PlayerPrefsController;

    void operator=(T next) { value = std::move(next); }

    mutable PerRun<T> value;
};

} // namespace game
