#pragma once

#include "game/Prelude.h"

namespace game {

class SmallEnemyAbstract;

// The small enemies of one kind. They are copied from a template when a herd first needs them, and come
// back for later herds.
class SmallEnemyPool {
public:
    explicit SmallEnemyPool(SmallEnemyAbstract& prefab) : prefab(&prefab) {}

    SmallEnemyAbstract& GetInstance();

private:
    Ref<SmallEnemyAbstract> prefab;
    std::vector<Ref<SmallEnemyAbstract>> pool;
};

} // namespace game
