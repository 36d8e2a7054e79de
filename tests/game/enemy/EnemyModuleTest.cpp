/*
 * Builds enemy parts from short scene texts inside a running fight and checks how they lose
 * health, break, pay out, grow back and glow. Each part hangs under a holder node, and a counter
 * goes up when the first part reports its loss. A part is prepared before it is hit, and prepared
 * again for another round.
 */
#include "../roster/RosterFixture.h"
#include "engine/data/Content.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"

namespace game {
namespace {

// Parts that belong to no enemy, during a fight.
class EnemyModuleTest : public RosterFixture {
protected:
    EnemyModule& Build(std::string_view yaml) {
        // The fight comes first, so that the part is made while an enemy and its controller are at
        // work.
        Fight(0);
        Content::Define("test/part",
                        fmt::format("import: [roster/common]\nname: holder\nchildren: {}", yaml));
        holder = &Scene::Instantiate("test/part");
        // Just the first child is initialised and counted; a test with a second part has to do
        // that itself.
        EnemyModule& part = holder->Child(0).Require<EnemyModule>();
        part.Init();
        part.onTossed = [this] { ++losses; };
        return part;
    }

    int PiecesLeft() const { return static_cast<int>(holder->GetAllInChildren<EnemyModule>().size()); }

    Ref<Node> holder;
    int losses = 0;
};

TEST_F(EnemyModuleTest, PiecesFallWithTheHealthAndTheCoreIsPaidOnce) {
    EnemyModule& plates = Build(R"([
      {use: part, name: whole, shapes: [{box: 1}], collider: box, EnemyModule: {componentModules: [p0, p1, p2, p3]}},
      {each: 4, use: part, name: p$i, shapes: [{box: 0.5}], collider: box}])");
    plates.Prepare(2, true, false);
    EXPECT_EQ(PiecesLeft(), 2) << "weakened";
    plates.Disable();

    plates.Prepare(2, false, true);
    EXPECT_FLOAT_EQ(plates.Health(), 1.05f);
    EXPECT_EQ(PiecesLeft(), 1) << "still in one piece";
    // Pieces go by the health left: 0.42 off 1.05 leaves 60 percent, and three of the modules
    // remain.
    Hit(plates, 0.42f);
    EXPECT_EQ(PiecesLeft(), 3);

    holder->GetInChildren<EnemyModuleTrigger>()->Highlight(1);
    EXPECT_EQ(plates.HitHighlighted(5), HitMode::DESTROYED);
    // The part is already gone, so a second blow misses and must not pay the core again.
    EXPECT_EQ(plates.HitHighlighted(5), HitMode::MISSED);
    driver.Wait(4);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(PlayerPrefsController::cores, 10);
}

TEST_F(EnemyModuleTest, APartGrowsBackOnlyWhileTheFightLasts) {
    EnemyModule& claw = Build(R"([
      {use: part, name: claw, shapes: [{box: 1}], collider: box,
       EnemyModule: {tossedPartItself: false, partTossed: scrap, reloadable: true, splashDamageMultiplier: 0.5}},
      {name: scrap, shapes: [{box: 1}], RigidBody: {}, EnemyModuleTossed: {rootBoneTransform: claw}}])");
    claw.Prepare(1, false, false);
    claw.Highlight(0.5f);
    // The hit takes 0.1, a quarter of 0.4, from a full health of 0.3.
    claw.HitHighlighted(0.4f);
    claw.UnHighlight();
    EXPECT_FLOAT_EQ(claw.Health(), 0.2f) << "a quarter of a near miss";

    TearOff(claw);
    driver.Wait(1.5f);
    // After 1.5 seconds the claw is about half grown, yet its health is back to the full 0.3.
    EXPECT_NEAR(claw.Owner().LocalScale().x, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(claw.Health(), 0.3f);

    TearOff(claw);
    // The enemy falls while the claw is off, and twice the earlier wait does not bring it back.
    enemy->DealDamage(100, false, -1);
    driver.Wait(3);
    EXPECT_FALSE(claw.Owner().IsActive());
}

// The core's glow sits where the part says, and a part that names no place for it shows none.
TEST_F(EnemyModuleTest, TheCoreGlowsOnlyWhereThePartPlacesIt) {
    EnemyModule& placed = Build(R"([
      {use: part, name: placed, with: {core: [0, 0.5, 0]}, shapes: [{box: 1}], collider: box},
      {use: part, name: unplaced, shapes: [{box: 1}], collider: box, EnemyModule: {coreBoostedFX_parent: ~}}])");
    EnemyModule& unplaced = holder->Child(1).Require<EnemyModule>();
    unplaced.Init();
    // One glow node under the controller serves both parts, so the first is disabled before the
    // second is prepared.
    const Node& glow = *EnemyController::inst->Owner().FindDescendant("coreBoostedPE");

    placed.Prepare(1, false, true);
    driver.Step();
    EXPECT_TRUE(glow.IsActive());
    EXPECT_LT(glm::distance(glow.Position(), placed.Owner().FindDescendant("coreAnchor")->Position()), 1e-4f);
    placed.Disable();

    unplaced.Prepare(1, false, true);
    driver.Step();
    EXPECT_FALSE(glow.IsActive());
    // The boost itself holds even where there is no place to show it.
    EXPECT_TRUE(unplaced.IsCoreBoosted());
}

TEST_F(EnemyModuleTest, AnInvisiblePartBreaksWithoutDebris) {
    EnemyModule& spot = Build(
        "[{collider: {sphere: 1}, EnemyModuleTrigger: {}, EnemyModule: {maxHealthPercent: 1, invisible: "
        "true}}]");
    spot.Prepare(1, false, false);
    EXPECT_EQ(Hit(spot, 1), HitMode::DESTROYED);
    // No debris is thrown, but the loss is still reported, once.
    EXPECT_EQ(losses, 1);
}

TEST_F(EnemyModuleTest, TheSortByUseIsNotStable) {
    driver.Boot();
    // Copies of one enemy start alike, whatever the missions have done with it.
    Node& model = EnemyController::inst->Roster().front()->Owner();
    EnemyController::Enemies list;
    for (int copy = 0; copy < 3; ++copy) {
        list.emplace_back(&model.Clone().Require<Enemy>());
    }
    // Taken before the sort. The third copy leads with one use more, and the other two, which are
    // level, come out swapped: 2, 1, 0, where a stable sort would give 2, 0, 1.
    const EnemyController::Enemies reversed(list.rbegin(), list.rend());
    list[2]->CountUse();
    ASSERT_EQ(list[0]->TimesUsed(), list[1]->TimesUsed());
    ASSERT_EQ(list[2]->TimesUsed(), list[1]->TimesUsed() + 1);
    EnemyController::SortEnemiesByTimesUsed_descend(list);
    EXPECT_EQ(list, reversed);
}

} // namespace
} // namespace game
