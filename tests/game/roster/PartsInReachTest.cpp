#include <map>

#include "RosterFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"

namespace game {
namespace {

class PartsInReachTest : public RosterFixture, public testing::WithParamInterface<int> {
protected:
    // What the aim finds when it points at that spot of the plane in which the enemy stands.
    static const EnemyModule* PartAt(float x, float y) {
        constexpr Vec3 EYE{0, 3.5f, 0};
        const auto hit = Physics::Raycast(EYE, Normalized(Vec3(x, y, 8) - EYE), 20);
        if (!hit) {
            return nullptr;
        }
        // A part may be hit through the colliders of other nodes, as the boss's hull is.
        const Node& struck = hit->collider->Owner();
        const auto* trigger = struck.Get<EnemyModuleTrigger>();
        return trigger && trigger->relatedModule() ? trigger->relatedModule() : struck.Get<EnemyModule>();
    }
};

TEST_P(PartsInReachTest, EveryPartIsLargeEnoughToAimAtAndOneIsUnderTheRestingAim) {
    constexpr float STEP = 0.1f;
    Fight(GetParam());
    EXPECT_TRUE(PartAt(0, 3));

    std::map<const EnemyModule*, float> areaOnScreen;
    for (float x = -1.8f; x <= 1.8f; x += STEP) {
        for (float y = 1; y <= 5.5f; y += STEP) {
            areaOnScreen[PartAt(x, y)] += STEP * STEP;
        }
    }
    for (const Ref<EnemyModule>& part : enemy->BodyParts()) {
        EXPECT_GT(areaOnScreen[part], 0.25f) << part->Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, PartsInReachTest, testing::Values(2, 5, 6, 7, 8, 9, 12, 13),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Beasts, PartsInReachTest, testing::Values(3, 4), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Boss, PartsInReachTest, testing::Values(100), testing::PrintToStringParamName());

} // namespace
} // namespace game
