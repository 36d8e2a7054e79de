#pragma once

#include "engine/base/Signal.h"
#include "game/Prelude.h"

namespace game {

class CoreItem;

// Decides whether a broken part of an enemy drops cores, pays them at once, and sends a pickup for each.
class CoreItemsController : public Component {
public:
    static inline Ref<CoreItemsController> inst;

    // Raised as a boosted part pays.
    static inline Signal<> boostedCoresCollected;

    // In percent, for a part with that multiplier.
    static int DropChance(float multiplier);
    // The size of a drop, for a roll of 0..99.
    static int DropSize(int roll);

    void Bind(Fields& fields) override;

    void Preapre() { coresCollectedOnLevel = 0; }
    int CoresCollectedOnLevel() const { return coresCollectedOnLevel; }

    // `posFrom` is in the world. A boosted part always pays, and pays more.
    void TryCollectCore(Vec3 posFrom, float coreCollectChanceMultiplier, bool isCoreBoosted);
    void CollectCore(Vec3 posFrom, int coresCount);

private:
    void OnCreate() override;

    CoreItem& GetCoreItem();

    Ref<CoreItem> coreItem; // The first of the pool, of which the others are copies.

    std::vector<Ref<CoreItem>> coreItems;
    int coresCollectedOnLevel = 0;
};

} // namespace game
