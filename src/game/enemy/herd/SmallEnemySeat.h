#pragma once

#include "game/Prelude.h"

namespace game {

class SmallEnemiesStructure;

// A place on a structure where one small enemy of a herd hovers. Taking it counts on the structure.
class SmallEnemySeat : public Component {
public:
    void Init(SmallEnemiesStructure& structure) { owner = &structure; }

    SmallEnemiesStructure& Structure() const { return *owner; }
    bool taken() const { return isTaken; }
    void SetTaken(bool taken);
    // For a new fight, without counting.
    void Free() { isTaken = false; }

    bool closeRange = false; // It is on the close structure in this fight.

private:
    Ref<SmallEnemiesStructure> owner;
    bool isTaken = false;
};

} // namespace game
