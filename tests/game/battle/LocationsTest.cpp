/*
 * Travels through the battle's locations and checks what changes with them: scenery, sky, water,
 * gravity, hats, and the spectators' hiding, dancing and idling. ShowLocation or a real fight
 * brings the change about, the driver lets time pass, and the helpers search the scene afresh on
 * each call, since a visit alters what is active. The last suite repeats one check at several
 * screen widths, projecting the crowd's meshes onto the screen.
 */
#include <set>

#include "QuietFightTest.h"
#include "engine/animation/Animator.h"
#include "engine/model/MeshData.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Projection.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/spectators/StickmenController.h"

namespace game {
namespace {

using Mood = Stickman::StickmanState;

class LocationsTest : public QuietFightTest {
protected:
    using QuietFightTest::QuietFightTest;

    // The locations' nodes are there before their scenery is, so including inactive ones also
    // finds places not visited yet.
    static std::vector<Background*> Locations(Search search) {
        return Scene::Root().GetAllInChildren<Background>(search);
    }

    static std::vector<Stickman*> Crowd() {
        return At("spectators").GetAllInChildren<Stickman>(Search::INCLUDE_INACTIVE);
    }

    // Hats are told apart by their node's name. Those put away must not count, so unlike Crowd
    // this does not ask for inactive ones.
    static size_t Wearing(std::string_view hat) {
        return std::ranges::count_if(At("spectators").GetAllInChildren<StickmanHat>(),
                                     [&](const StickmanHat* worn) { return worn->Owner().Name() == hat; });
    }

    // Polls the crowd, as the figures get there in their own time. An empty crowd would pass at
    // once.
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
        // Only the default location has its scenery from the start. This has to be read before
        // ShowLocation builds the rest.
        EXPECT_EQ(location->Owner().ChildCount(), isDefault ? 1 : 0);

        tools::ShowLocation(location->Owner().Name());
        driver.Step();
        EXPECT_THAT(Locations(Search::ACTIVE_ONLY), testing::ElementsAre(location));
        EXPECT_EQ(location->Owner().ChildCount(), 1);
        skies.insert(Atmosphere::Current().sky.get());
    }
    // A sky shared by several locations is counted once, so sharing would lower this number.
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
    // The moon's pull was weaker than 6, so leaving it has to put the stronger one back, just as
    // the helmets change over.
    EXPECT_FLOAT_EQ(Physics::Gravity().y, -12.81f);
    EXPECT_EQ(Wearing("spaceHelmet"), 0u);
    EXPECT_EQ(Wearing("safetyHelmet"), 2u);
}

TEST_F(LocationsTest, SpectatorsReachEveryRowOfHidingPoints) {
    for (const char* location : {"backgroundCity", "backgroundDesert", "backgroundJapan"}) {
        tools::ShowLocation(location);
        driver.Wait(2);
        // A hiding point that cannot be reached would keep its figure from HIDING, and the wait
        // below would fail.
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
    // On the very spot of what it looks at, the level direction to it has no length, and
    // normalising that would give no usable heading.
    figure.SetPosition(EnemyController::inst->enemyCurrTransform()->Position());
    driver.Step();
    // For unit vectors 0.9999 allows a turn of less than one degree.
    EXPECT_GT(glm::dot(figure.Forward(), heading), 0.9999f);
}

TEST_F(LocationsTest, PreparingAgainLeavesASpectatorOneIdleRoutine) {
    // Each visit prepares the crowd again. A routine that was not stopped would run on beside the
    // newer ones, up to eight of them at the end.
    for (int i = 0; i < 8; ++i) {
        tools::ShowLocation("backgroundCity");
        driver.Wait(0.4f);
    }
    // The earlier routines would cut in before the shortest talk of the last one is over.
    const auto& animator = At("spectator0").Require<Animator>();
    // Looks at each frame for three seconds, because a transition is short and a single check at
    // the end could miss it.
    for (int frame = 0; frame < 3 * tools::Driver::FRAMES_PER_SECOND; ++frame) {
        driver.Step();
        ASSERT_EQ(animator.TransitionName(), "");
    }
}

class CrowdInViewTest : public LocationsTest, public testing::WithParamInterface<int> {
protected:
    // The height stays at 1080, so the widths 486, 540 and 810 stand for the ratios 0.45, 0.5 and
    // 0.75.
    CrowdInViewTest() : LocationsTest({.screenSize = Vec2(GetParam(), 1080)}) {}
};

// The boxes' view looks back from beyond the enemy's spot at the robot among them. Those of the crowd who
// stand in its foreground keep below the tab bar's top, so that no head or legs peek between the buttons.
TEST_P(CrowdInViewTest, NoSpectatorPeeksBetweenTheLootBoxesButtons) {
    Play("tap tabLootBoxes\n wait 2");
    const Rect screen{Vec2(0), Screen::Size()};
    const Node& tabBar = At("tabBar");
    const float barTop = ScreenBounds(tabBar, tabBar.LocalRect()).max.y; // The banner's place lies below.
    const float boxes = At("lootBoxScene").Position().z;
    // Twelve looks, 0.25 s apart, follow the figures through three seconds of their movement.
    for (int look = 0; look < 12; ++look) {
        for (const Stickman* figure : Crowd()) {
            // The view comes from larger z, so figures with a smaller z than the boxes stand
            // behind them and are left out.
            if (figure->Owner().Position().z < boxes) {
                continue;
            }
            for (MeshRenderer* part : figure->Owner().GetAllInChildren<MeshRenderer>()) {
                const Bounds& bounds = part->Mesh()->bounds;
                // The three bits choose max or min for x, y and z: corner 5 is binary 101 and
                // takes max x, min y and max z.
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 local{corner & 1 ? bounds.max.x : bounds.min.x,
                                     corner & 2 ? bounds.max.y : bounds.min.y,
                                     corner & 4 ? bounds.max.z : bounds.min.z};
                    const Vec3 seen =
                        Camera::Main()->WorldToScreen(Vec3(part->Owner().WorldMatrix() * Vec4(local, 1)));
                    // A corner behind the camera can still project onto the screen, so seen.z must
                    // be positive. y grows upwards here, which makes larger values lie above the
                    // bar.
                    EXPECT_FALSE(seen.z > 0 && screen.Contains(Vec2(seen)) && seen.y > barTop)
                        << part->Owner().Path() << " at " << seen.x << ", " << seen.y;
                }
            }
        }
        driver.Wait(0.25f);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, CrowdInViewTest, testing::Values(486, 540, 810));

} // namespace
} // namespace game
