#pragma once

#include "game/Prelude.h"

namespace game {

// Marks a collider on the same node as part of the enemy, for the player's aim.
class EnemyCollider : public Component {
public:
    virtual bool raycasted() const { return true; }
};

} // namespace game
