/*
 * Gathers the effects under a node once, at construction, inactive ones included, and passes each
 * start and stop on to all of them. A default-constructed object holds none, so both calls do
 * nothing.
 */
#pragma once

#include <vector>

#include "game/menus/IAP_offerFX.h"

namespace game {

// All the idle decorations of a branch, started and stopped together.
class Decorations {
public:
    Decorations() = default;

    explicit Decorations(Node& branch) {
        for (IAP_offerFX* effect : branch.GetAllInChildren<IAP_offerFX>(Search::INCLUDE_INACTIVE)) {
            // Init records the current pose as the rest pose, so the pictures must not be in
            // motion here.
            effect->Init();
            effects.emplace_back(effect);
        }
    }

    void Start() const {
        for (const Ref<IAP_offerFX>& effect : effects) {
            effect->StartFX();
        }
    }

    void Stop() const {
        for (const Ref<IAP_offerFX>& effect : effects) {
            effect->StopFX();
        }
    }

private:
    std::vector<Ref<IAP_offerFX>> effects;
};

} // namespace game
