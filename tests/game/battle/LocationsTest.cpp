#include <set>

#include "QuietFightTest.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/spectators/StickmenController.h"

namespace game {
namespace {

using Mood = Stickman::StickmanState;

class LocationsTest : public QuietFightTest {
protected:
    static std::vector<Background*> Locations(Search search) {
        return Scene::Root().GetAllInChildren<Background>(search);
    }

    static std::vector<Stickman*> Crowd() {
        return At("spectators").GetAllInChildren<Stickman>(Search::INCLUDE_INACTIVE);
    }

    static size_t Wearing(std::string_view hat) {
        return std::ranges::count_if(At("spectators").GetAllInChildren<StickmanHat>(),
                                     [&](const StickmanHat* worn) { return worn->Owner().Name() == hat; });
    }

    void WaitUntilAllAre(Mood mood) {
        const auto isInMood = [&](const Stickman* figure) { return figure->GetState() == mood; };
        driver.WaitUntil([&] { return std::ranges::all_of(Crowd(), isInMood); }, EnumName(mood));
    }
};

// Scenery is only built when it is visited, so this is what finds a mistake in its content.
TEST_F(LocationsTest, EachIsBuiltOnItsFirstVisitAndShownAloneUnderItsOwnSky) {
    std::set<const Sky*> skies;
    for (Background* location : Locations(Search::INCLUDE_INACTIVE)) {
        SCOPED_TRACE(location->Owner().Name());
        const bool isDefault = location == &BackgroundController::inst->GetDefaultBG();
        EXPECT_EQ(location->Owner().ChildCount(), isDefault ? 1 : 0);

        tools::ShowLocation(location->Owner().Name());
        driver.Step();
        EXPECT_THAT(Locations(Search::ACTIVE_ONLY), testing::ElementsAre(location));
        EXPECT_EQ(location->Owner().ChildCount(), 1);
        skies.insert(Atmosphere::Current().sky.get());
    }
    EXPECT_EQ(skies.size(), 11u);
}

TEST_F(LocationsTest, WaterGravityAndHatsFollowTheLocation) {
    tools::ShowLocation("backgroundMoon");
    EXPECT_FALSE(At("backgroundWater").IsActive());
    EXPECT_GT(Physics::Gravity().y, -6);
    EXPECT_EQ(Wearing("spaceHelmet"), Crowd().size());
    EXPECT_EQ(Wearing("safetyHelmet"), 0u);

    tools::ShowLocation("backgroundPort");
    EXPECT_TRUE(At("backgroundWater").IsActive());
    EXPECT_FLOAT_EQ(Physics::Gravity().y, -12.81f);
    EXPECT_EQ(Wearing("spaceHelmet"), 0u);
    EXPECT_EQ(Wearing("safetyHelmet"), 2u);
}

TEST_F(LocationsTest, SpectatorsReachEveryRowOfHidingPoints) {
    for (const char* location : {"backgroundCity", "backgroundDesert", "backgroundJapan"}) {
        tools::ShowLocation(location);
        driver.Wait(2);
        StickmenController::inst->Runaway();
        WaitUntilAllAre(Mood::HIDING);
    }
}

TEST_F(LocationsTest, SpectatorsHideDuringTheFightAndDanceAfterTheWin) {
    BeginFight();
    WaitUntilAllAre(Mood::HIDING);
    EnemyController::inst->DealDamage(1e9f, false, 0);
    WaitUntilAllAre(Mood::CELEBRATING);
    driver.Wait(2);
    for (const Stickman* figure : Crowd()) {
        EXPECT_THAT(std::string(figure->Owner().Require<Animator>().StateName()), testing::EndsWith("Dance"));
        EXPECT_LT(figure->Owner().Forward().z, -0.9f) << "it faces the player";
    }
}

TEST_F(LocationsTest, ASpectatorRightUnderWhatItLooksAtKeepsItsHeading) {
    BeginFight();
    WaitUntilAllAre(Mood::HIDING);
    driver.Wait(2);
    Node& figure = At("spectator0");
    const Vec3 heading = figure.Forward();
    figure.SetPosition(EnemyController::inst->enemyCurrTransform()->Position());
    driver.Step();
    EXPECT_GT(glm::dot(figure.Forward(), heading), 0.9999f);
}

TEST_F(LocationsTest, PreparingAgainLeavesASpectatorOneIdleRoutine) {
    for (int i = 0; i < 8; ++i) {
        tools::ShowLocation("backgroundCity");
        driver.Wait(0.4f);
    }
    // The earlier routines would cut in before the shortest talk of the last one is over.
    const auto& animator = At("spectator0").Require<Animator>();
    for (int frame = 0; frame < 3 * tools::Driver::FRAMES_PER_SECOND; ++frame) {
        driver.Step();
        ASSERT_EQ(animator.TransitionName(), "");
    }
}

} // namespace
} // namespace game
