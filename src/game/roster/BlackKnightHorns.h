#pragma once

#include "game/enemy/modules/EnemyModule.h"

namespace game {

// The knight's horns. They are only for show, so snapping them off counts as an ordinary hit.
class BlackKnightHorns : public EnemyModule {
public:
    HitMode HitHighlighted(float damage) override {
        return std::min(EnemyModule::HitHighlighted(damage), HitMode::DAMAGED);
    }
};

} // namespace game
