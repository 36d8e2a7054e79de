#pragma once

#include <vector>

#include "engine/math/Random.h"

namespace game {

// Puts the items in a random order. Unlike std::shuffle, it makes the same draws with every library.
template <class T>
void Shuffle(std::vector<T>& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
        std::swap(items[engine::Random::Range(0, last + 1)], items[last]);
    }
}

} // namespace game
