/*
 * Checks the main camera's moves between its poses, the change of sky and fog on the way, its
 * shakes, and the formulas that fit a view to the screen. The camera tests start a move, wait part
 * of its length and read the pose, atmosphere or cover at that moment, so their waits depend on
 * how long the moves take. The plain framing tests need no scene, while the loot-box suite checks
 * the same kind of rule on the live cameras at three widths.
 */
#include "engine/render/Camera.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/camera/Framing.h"
#include "game/battle/camera/MainCamera.h"
#include "game/player/aim/SliderParent.h"
#include "support/GameTest.h"

namespace game {
namespace {

using State = MainCamera::PositionState;

class MainCameraTest : public GameTest {
protected:
    void SetUp() override { driver.Wait(0.5f); }

    static MainCamera& Cam() { return *MainCamera::inst; }
    // The cover is found in the scene only while it hides a change of sky.
    static bool IsViewCovered() { return Scene::Find("skyboxLoader") != nullptr; }
    // A shake turns the node of SliderParent, so the angles are read there and not from the
    // camera.
    static Vec3 ShakeAngles() { return Tween::GetRotation(SliderParent::inst->Owner()); }

    // As a mission's start does: the place changes at once, and the sky is left to the camera.
    static Atmosphere TravelToMars() {
        auto& mars = Scene::Root().FindDescendant("backgroundMars")->Require<Background>();
        BackgroundController::inst->SetCurrBackground(mars);
        BackgroundController::inst->PrepareCurrBackground(false);
        // Returned by value, so the tests can compare with it while the current atmosphere goes on
        // changing.
        return mars.GetAtmosphere();
    }
};

TEST_F(MainCameraTest, PlayGlidesTheShortWayIntoTheRobotsEye) {
    EXPECT_LT(Cam().transform().Forward().z, -0.9f);
    Play("tap 开始\n wait 0.5");
    // From looking along -z to looking along +z there are two ways round; a view along -x in the
    // middle shows which one was taken.
    EXPECT_LT(Cam().transform().Forward().x, -0.5f);

    driver.Wait(0.6f);
    EXPECT_LT(glm::distance(Cam().transform().Position(), Vec3(0, 3.5f, 0)), 0.001f);
    EXPECT_GT(Cam().transform().Forward().z, 0.99f);
    for (const Camera* view : Cam().transform().GetAllInChildren<Camera>()) {
        EXPECT_FLOAT_EQ(view->Fov(), 25.5f);
    }
}

TEST_F(MainCameraTest, AMoveSwapsTheSkyBehindTheCoverAndFadesTheFog) {
    // A copy, because the move below changes the current atmosphere itself.
    const Atmosphere city = Atmosphere::Current();
    const Atmosphere mars = TravelToMars();
    Cam().GoInventoryMenuPos(1);
    // Just before the middle of the one-second move: the old sky is still up, but the fog already
    // lies between the two densities. At 0.55 s the new sky is in place, still behind the cover.
    driver.Wait(0.45f);
    EXPECT_EQ(Atmosphere::Current().sky, city.sky);
    EXPECT_THAT(Atmosphere::Current().fogDensity,
                testing::AllOf(testing::Gt(mars.fogDensity), testing::Lt(city.fogDensity)));

    driver.Wait(0.1f);
    EXPECT_EQ(Atmosphere::Current().sky, mars.sky);
    EXPECT_TRUE(IsViewCovered());

    driver.Wait(0.6f);
    EXPECT_FLOAT_EQ(Atmosphere::Current().fogDensity, mars.fogDensity);
    EXPECT_FALSE(IsViewCovered());

    // A density put in by hand, which a fade would overwrite.
    Atmosphere::Current().fogDensity = 0.5f;
    Cam().GoPrepare(0.2f);
    driver.Wait(0.3f);
    EXPECT_EQ(Atmosphere::Current().fogDensity, 0.5f) << "under the same sky the fog is left alone";
}

TEST_F(MainCameraTest, AnInterruptedSkyChangeUncoversTheViewAndTheNextMoveStartsWithoutAJump) {
    TravelToMars();
    Cam().GoInventoryMenuPos(1);
    // By now the sky has been swapped and the cover is still up. The move that interrupts this one
    // must take the cover away itself and start from where the camera has got to.
    driver.Wait(0.6f);
    const Vec3 before = Cam().transform().LocalPosition();
    Cam().GoLootBoxShowPos();
    driver.Step();
    EXPECT_FALSE(IsViewCovered());
    EXPECT_LT(glm::distance(Cam().transform().LocalPosition(), before), 0.1f);
}

TEST_F(MainCameraTest, ACloseUpReturnsToTheInventoryUnlessTheCameraHasMovedOn) {
    const TransformValues closeUp({1, 0, 4}, {0, 180, 0});
    // The return comes between 1.3 and 1.6 s after a close-up. The second round starts before the
    // first one's return is due and is checked 2.6 s after the first began, so a return that was
    // not cancelled would show as INVENTORY.
    for (int i = 0; i < 2; ++i) {
        Cam().GoUpgradePos(closeUp);
        driver.Wait(1.3f);
        EXPECT_EQ(Cam().positionState(), State::UPGRADE);
    }
    driver.Wait(0.3f);
    EXPECT_EQ(Cam().positionState(), State::INVENTORY);

    Cam().GoUpgradePos(closeUp);
    // Leaving for another pose must also drop the return that is still waiting, or the camera
    // would be pulled back during the two seconds.
    Cam().GotoCustomization();
    driver.Wait(2);
    EXPECT_EQ(Cam().positionState(), State::CUSTOMIZATION);
}

TEST_F(MainCameraTest, AShakeTakesOverSmoothlyAndEndsAtRest) {
    Cam().EnableShaking(2, false, 1);
    driver.Step(5);
    const Vec3 peak = ShakeAngles();
    // Only the size of the swing counts, since it may go to either side.
    EXPECT_NEAR(std::abs(peak.x), 3, 0.2f);
    EXPECT_NEAR(std::abs(peak.z), 1.35f, 0.1f);

    // Two more calls in the same frame, in the middle of the swing. The next frame may differ from
    // the peak by less than 0.3, so the new shake has to start from the angles reached and not
    // from rest. The 60 of the last call, whose first value is 0, must not keep the angles from
    // settling within 0.6 s.
    Cam().EnableShaking(0.01f, true, 0.5f);
    Cam().EnableShaking(0, true, 60);
    driver.Step();
    EXPECT_LT(glm::distance(ShakeAngles(), peak), 0.3f);
    driver.Wait(0.6f);
    EXPECT_EQ(ShakeAngles(), Vec3(0));
}

TEST(FramingTest, TheFightKeepsItsHeightOnAWideScreen) {
    // The field of view is measured across the screen. tan(fov / 2) is half the width seen at
    // distance 1, and dividing it by the ratio of width to height gives half the height.
    const auto height = [](float ratio) {
        return std::tan(
                   glm::radians(framing::PhoneFramedFov(ratio, 25.5f, framing::ORDINARY_PHONE_RATIO) / 2)) /
               ratio;
    };
    // Up to an ordinary phone's ratio the field of view is left as it is; only a wider screen
    // opens it further, to keep the height.
    EXPECT_EQ(framing::PhoneFramedFov(0.45f, 25.5f, framing::ORDINARY_PHONE_RATIO), 25.5f);
    EXPECT_EQ(framing::PhoneFramedFov(0.5f, 25.5f, framing::ORDINARY_PHONE_RATIO), 25.5f);
    EXPECT_NEAR(height(0.75f), height(0.5f), 1e-5f);
    EXPECT_GT(framing::PhoneFramedFov(0.75f, 25.5f, framing::ORDINARY_PHONE_RATIO), 25.5f);
}

class LootBoxCameraTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    LootBoxCameraTest() : GameTest({.screenSize = Vec2(static_cast<float>(GetParam()), 1080)}) {}

    static float Ratio() { return static_cast<float>(GetParam()) / 1080; }
};

// Up to an ordinary phone both loot-box poses see 35 degrees across; a wider screen keeps the height that
// such a phone sees, and gains at the sides.
TEST_P(LootBoxCameraTest, BothPosesSeeThirtyFiveAcrossAPhone) {
    // With 0.5 as the phone's ratio this is 0.315 / 0.5 = 0.63. A screen of 0.75 then needs
    // tan(fov / 2) = 0.473, a field of view of about 50.6 degrees.
    const float ordinaryHeight = std::tan(glm::radians(35.0f / 2)) / framing::ORDINARY_PHONE_RATIO;
    const auto expectFov = [&](const char* pose) {
        // Each camera below the main one has to agree, or their pictures would not lie over each
        // other.
        for (const Camera* view : MainCamera::inst->transform().GetAllInChildren<Camera>()) {
            if (Ratio() <= framing::ORDINARY_PHONE_RATIO) {
                EXPECT_FLOAT_EQ(view->Fov(), 35) << pose;
            } else {
                EXPECT_NEAR(std::tan(glm::radians(view->Fov() / 2)) / Ratio(), ordinaryHeight, 1e-5f) << pose;
            }
        }
    };
    driver.Wait(0.5f);
    MainCamera::inst->GoLootBoxPreparePos(true, 0.45f);
    // Longer than the 0.45 the move was given, so the field of view is read when it has settled.
    driver.Wait(0.7f);
    expectFov("prepare");
    MainCamera::inst->GoLootBoxShowPos();
    driver.Wait(0.5f);
    expectFov("show");
}

INSTANTIATE_TEST_SUITE_P(Widths, LootBoxCameraTest, testing::Values(486, 540, 810));

TEST(FramingTest, ViewsWidenWithTheScreenWithinTheirLimits) {
    EXPECT_EQ(framing::FovForRatio(0.4f, 30, 45), 30);
    // 37.5 is half way between the limits 30 and 45; the ratios 0.4 and 1.5 are held at the limits
    // themselves.
    EXPECT_NEAR(framing::FovForRatio(0.725f, 30, 45), 37.5f, 0.001f);
    EXPECT_EQ(framing::FovForRatio(1.5f, 30, 45), 45);

    EXPECT_NEAR(framing::PlanetsView(0.6f, false).pitch, -57.5f, 0.001f);
    EXPECT_EQ(framing::PlanetsView(1, true).fov, 48);
}

// Pitch and field of view of the selected mission, from the narrowest screen to the widest, with the banner
// and without it.
TEST(FramingTest, TheSelectedMissionsViewFollowsTheScreensShare) {
    struct View {
        float ratio;
        bool hasBanner;
        float pitch;
        float fov;
    };
    // At the same ratio of 0.6 the banner makes the view less steep and wider: -67.5 and 42 with
    // it, -69 and 39 without.
    for (const View& view :
         {View{0.4f, true, -68, 34}, View{0.6f, true, -67.5f, 42}, View{0.75f, true, -67, 50},
          View{0.45f, false, -70, 30}, View{0.6f, false, -69, 39}, View{1, false, -68, 48}}) {
        const framing::MapView seen = framing::MissionView(view.ratio, view.hasBanner);
        EXPECT_NEAR(seen.pitch, view.pitch, 0.001f) << view.ratio << (view.hasBanner ? " with" : " without");
        EXPECT_NEAR(seen.fov, view.fov, 0.001f) << view.ratio << (view.hasBanner ? " with" : " without");
    }
}

} // namespace
} // namespace game
