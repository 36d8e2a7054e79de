/*
 * Hands out the first pooled enemy not in use, and copies the template into the pool when all are
 * busy.
 */
#include "game/enemy/herd/SmallEnemyPool.h"

#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"

namespace game {

SmallEnemyAbstract& SmallEnemyPool::GetInstance() {
    for (const Ref<SmallEnemyAbstract>& member : pool) {
        if (!member->inUse()) {
            return *member;
        }
    }
    return *pool.emplace_back(&SmallEnemiesHerd::inst->GetSmallEnemyInstance(*prefab));
}

} // namespace game
