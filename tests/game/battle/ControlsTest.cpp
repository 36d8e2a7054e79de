/*
 * Presses, drags and releases the fight's control buttons through the driver and checks their
 * place, look and effect on the fight. BeginFight comes first in each fight, as the worn equipment
 * decides which buttons come in; tests that change it save the items beforehand. Some tests then
 * call ControlButton, ControlButtonsController or InputListener directly to reach states that a
 * tap alone would not give. Many checks depend on time: a button needs a moment to reach the
 * finger, to return and to reload.
 */
#include "QuietFightTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/Projection.h"
#include "game/battle/controls/ControlButtonMover.h"
#include "game/battle/controls/ControlButtonWobble.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/controls/HintArrowParent.h"
#include "game/battle/input/InputListener.h"
#include "game/player/PlayerController.h"
#include "support/Outfitting.h"

namespace game {
namespace {

using ControlsTest = QuietFightTest;
using testing::Not;

// Matches a list of button paths in which at least one contains the given name.
auto Offers(const char* button) {
    return testing::Contains(testing::HasSubstr(button));
}

// Gives a node's place in the screen coordinates that the pointer uses, so it can be compared with
// the finger or pressed.
Vec2 OnScreen(const Node& node) {
    return CanvasWorldToScreen(node.Position());
}

TEST_F(ControlsTest, TheEquipmentDecidesWhichButtonsComeAndWhere) {
    // Distance from the middle of the screen: negative to the left, positive to the right.
    const auto x = [](const char* button) { return OnScreen(At(button)).x - Screen::Width() / 2; };
    BeginFight();
    EXPECT_FALSE(driver.Sees("attackLeft"));
    EXPECT_FALSE(driver.Sees("block"));
    EXPECT_NEAR(x("attackRight"), 0, 1);
    // Kept as a number because the buttons are looked up anew after the reopening below.
    const float dodgeWithoutShield = x("dodgeRight");

    driver.Reopen();
    SaveWorn(item::SWORD, EquipSlotType::HAND_R);
    SaveWorn(item::ROCKET_LAUNCHER, EquipSlotType::HAND_L);
    SaveWorn(item::PLAIN_SHIELD, EquipSlotType::SHIELD);
    driver.Wait(0.5f);
    BeginFight();
    // With a weapon in each hand the two attack buttons part to either side, where bare fists had
    // one in the middle. The shield pushes the dodge button further out.
    EXPECT_GT(x("attackRight"), 50);
    EXPECT_LT(x("attackLeft"), -50);
    EXPECT_GT(x("dodgeRight"), dodgeWithoutShield);
    EXPECT_NE(At("attackRight").Require<Image>().GetColor(), At("attackLeft").Require<Image>().GetColor());
    driver.Press("block");
    EXPECT_TRUE(PlayerController::inst->blocking());
}

// A gun of its own shape is not shown as the plain pistol of the family.
TEST_F(ControlsTest, TheMinigunAndTheRocketLauncherShowTheirOwnPictures) {
    for (const int gun : {item::ROCKET_LAUNCHER, item::MINIGUN}) {
        // The gun is saved before the game is reopened, so the fight starts with it already worn.
        SaveWorn(gun, EquipSlotType::HAND_R);
        driver.Reopen();
        driver.Wait(0.5f);
        BeginFight();
        const TexturePtr& shown = At("attackRight", "icon").Require<Image>().Picture();
        EXPECT_NE(shown, Texture::Load("kit/icons/gun.svg")) << gun;
        EXPECT_NE(shown, Texture::Load("kit/icons/fist.svg")) << gun;
    }
}

TEST_F(ControlsTest, TheHeldAttackButtonFollowsTheFingerAndReloadsOnItsWayHome) {
    BeginFight();
    const Node& key = At("attackRight");
    // Copied before the press, since `key` is a reference to the button that is about to move.
    const Vec2 home = OnScreen(key);
    const float health = EnemyController::inst->getHealthPercent();

    Play("press attackRight\n drag 20 -10\n wait 0.8");
    // The button floats 45 above the pointer, so the finger does not cover it.
    EXPECT_LT(glm::distance(OnScreen(key), Input::PointerPosition() + Vec2(0, 45)), 1);
    EXPECT_EQ(key.Layer(), 9);
    EXPECT_TRUE(driver.Sees("scope/fist"));

    Play("release\n wait 0.5");
    EXPECT_LT(glm::distance(OnScreen(key), home), 1);
    EXPECT_EQ(key.Layer(), 8);
    EXPECT_FALSE(driver.Sees("scope/fist"));
    // The release is what strikes, so the enemy's health has to be below the value taken before
    // the press.
    EXPECT_LT(EnemyController::inst->getHealthPercent(), health);
    // Half a second after the release the button is home and the gauge stands between 0.3 and 0.7.
    // The reload therefore runs during the return instead of starting after it.
    EXPECT_NEAR(At("attackRight", "gauge").Require<Image>().Amount(), 0.5f, 0.2f);
}

TEST_F(ControlsTest, AButtonAuthoredWithoutYawFollowsTheFingerUnturned) {
    BeginFight();
    Node& key = At("attackRightPlace");
    // Quat takes w first, so this is the identity: no turn at all. Init runs again afterwards so
    // that the mover starts from the changed rotation.
    key.SetLocalRotation(Quat(1, 0, 0, 0));
    key.Require<ControlButtonMover>().Init();
    Play("press attackRight\n drag 40 0\n wait 0.8");
    EXPECT_NEAR(key.Forward().z, 1, 0.001f);
}

TEST_F(ControlsTest, AnInputHandlerMayReplaceItselfWhileItRuns) {
    BeginFight();
    const auto token = std::make_shared<int>();
    long holders = 0;
    InputListener::inst->Update_delegate = [&holders, token] {
        // Clears the very function that is running. The caller must keep it alive until it
        // returns, or `holders` and `token` on the next line would be captures of a destroyed
        // object.
        InputListener::inst->Update_delegate = nullptr;
        holders = token.use_count();
    };
    driver.Step();
    // One count is the local `token` and the other the handler's copy. A count of 1 would mean
    // that the captures had been freed during the call.
    EXPECT_EQ(holders, 2) << "the running handler still has its captures";
}

// However content places the listener, its area reaches every edge of the canvas.
TEST_F(ControlsTest, TheInputAreaCoversTheWholeCanvas) {
    BeginFight();
    int presses = 0;
    InputListener::inst->MouseDown_delegate = [&] { ++presses; };
    // Taps at 3% of the width, far outside an area of 100 in the middle.
    const auto tapNearTheEdge = [&] {
        driver.PressAt({Screen::Width() * 0.03f, Screen::Height() * 0.6f});
        driver.Release();
    };
    Node& listener = InputListener::inst->Owner();
    listener.SetAnchors({Vec2(0.5f), Vec2(0.5f)});
    listener.SetSizeDelta(Vec2(100));
    listener.Require<InputArea>().SetSize(Vec2(100));
    tapNearTheEdge();
    // Shows first that the shrunken area misses the tap; without this, the count of 1 below would
    // prove nothing about the resizing.
    ASSERT_EQ(presses, 0);

    InputListener::inst->UpdateInputAreaSize();
    tapNearTheEdge();
    EXPECT_EQ(presses, 1);
}

// The press, the hit and the breath each turn the button by a layer of their own, and the button shows the
// sum.
TEST_F(ControlsTest, APressAndAHitTurnTheButtonTogetherAndEachEndsAlone) {
    using Wobble = ControlButtonWobble;
    BeginFight();
    ControlButton& key = At("attackRight").Require<ControlButton>();
    const auto expectShowsItsLayers = [&] {
        const Vec3 sum = key.GetRotation(Wobble::ROT_LAYER_ONPRESS) +
                         key.GetRotation(Wobble::ROT_LAYER_SHAKE) +
                         key.GetRotation(Wobble::ROT_LAYER_BREATHE);
        EXPECT_LT(glm::distance(SignedAngles(key.Owner().LocalAngles()), sum), 0.01f);
    };

    Play("press attackRight\n wait 0.3");
    EXPECT_NEAR(key.GetRotation(Wobble::ROT_LAYER_ONPRESS).x, 16, 0.01f);
    // The shake starts while the press layer rests at 16, so two layers are at work and a button
    // showing just one of them would fail the sum.
    ControlButtonsController::inst->ShakeButtons(1);
    driver.Wait(0.1f);
    EXPECT_GT(glm::length(key.GetRotation(Wobble::ROT_LAYER_SHAKE)), 0.1f);
    expectShowsItsLayers();

    Play("release\n wait 0.4");
    EXPECT_NEAR(key.GetRotation(Wobble::ROT_LAYER_ONPRESS).x, 0, 0.01f);
    EXPECT_GT(glm::length(key.GetRotation(Wobble::ROT_LAYER_SHAKE)), 0.1f)
        << "the shake goes on without the press";
    expectShowsItsLayers();

    // No step follows: setting a layer must turn the button at once, and RestoreRotLayers must
    // bring it back to zero just as promptly.
    key.SetRotation(Wobble::ROT_LAYER_ONPRESS, {0, 0, 20});
    expectShowsItsLayers();
    key.RestoreRotLayers();
    EXPECT_EQ(key.Owner().LocalAngles(), Vec3(0));
}

TEST_F(ControlsTest, AButtonComesInFromItsLayoutsEdgeToItsLayoutsPlace) {
    BeginFight(); // Bare fists: the one attack button stands in its alternative place.
    ControlButton& key = At("attackRight").Require<ControlButton>();
    const Node& place = At("attackRightPlace");
    const auto expectAt = [&](Vec2 expected) {
        EXPECT_LT(glm::distance(place.AnchoredPosition(), expected), 0.01f);
    };
    expectAt(key.posStd());
    // Both values are copied, because Prepare switches the layout and with it what these getters
    // return.
    const Vec2 alternativeEdge = key.getPosPrepare();
    const Vec2 alternativePlace = key.posStd();

    key.SetPosStd({30, 200});
    EXPECT_EQ(key.posStd(), alternativePlace) << "only the default layout's place moves";
    // Moves the button to the default layout. It now stands nearer to that layout's edge than to
    // its place, and posStd starts to return the {30, 200} set above.
    key.Prepare(true, 0, ControlButtonPresentationMode::DEFAULT);
    EXPECT_NE(key.getPosPrepare(), alternativeEdge);
    const Vec2 start = place.AnchoredPosition();
    EXPECT_LT(glm::distance(start, key.getPosPrepare()), glm::distance(start, Vec2(30, 200)));
    driver.Wait(0.5f);
    expectAt({30, 200});
    EXPECT_EQ(key.posStd(), Vec2(30, 200));
}

TEST_F(ControlsTest, TheDragHintsLeaveWhileTheButtonReloadsAndComeBackWhenItIsReady) {
    BeginFight();
    const auto hinted = [] {
        // Inactive arrows have to be in the list. Without them the number shown would equal its
        // size however few were on, and the check that they move together could not fail.
        const auto arrows =
            At("attackRight", "hints").GetAllInChildren<HintArrowParent>(Search::INCLUDE_INACTIVE);
        const auto shown = std::ranges::count_if(
            arrows, [](const HintArrowParent* arrow) { return arrow->Owner().IsActive(); });
        EXPECT_TRUE(shown == 0 || shown == std::ssize(arrows)) << "the arrows come and go together";
        return shown > 0;
    };
    EXPECT_TRUE(hinted());
    Play("press attackRight\n wait 0.8");
    EXPECT_FALSE(hinted()) << "not while it follows the finger";
    Play("release\n wait 0.3");
    EXPECT_FALSE(hinted()) << "not while it reloads";
    driver.Wait(2.5f);
    EXPECT_TRUE(hinted());
}

// A press on a ready button also reaches the listener, while one on a reloading button is
// swallowed. The first two taps therefore count 1, and the third, after the reload, makes 2.
TEST_F(ControlsTest, AReloadingButtonKeepsThePressFromTheAim) {
    BeginFight();
    int presses = 0;
    InputListener::inst->MouseDown_delegate = [&] { ++presses; };
    const auto tap = [&] {
        driver.PressAt(OnScreen(At("dodgeLeft")));
        driver.Release();
    };

    tap();
    EXPECT_TRUE(PlayerController::inst->dodge());
    tap();
    EXPECT_EQ(presses, 1);

    driver.Wait(2.5f);
    tap();
    EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, AHeldButtonIsOnlyReleasedByForce) {
    BeginFight();
    Play("press attackRight\n wait 1");
    // The second argument is the force. Without it the attack under the finger goes on preparing;
    // with it the hold is broken off.
    ControlButtonsController::inst->SetButtonsEnable(false, false);
    driver.Wait(0.1f);
    EXPECT_TRUE(PlayerController::inst->attackIsPreparing());

    ControlButtonsController::inst->SetButtonsEnable(false, true);
    driver.Wait(0.1f);
    EXPECT_FALSE(PlayerController::inst->attackIsPreparing());
}

TEST_F(ControlsTest, AButtonHeldAtTheKnockOutLeavesAndCannotBeCalledBack) {
    BeginFight();
    Play("press attackRight\n wait 0.5");
    EnemyController::inst->DealDamage(1000, false, -1);
    ControlButton& button = At("attackRight").Require<ControlButton>();
    // Readiness reported after the knock-out, empty or full, must not bring the button back.
    button.OnReady(0);
    button.OnReady(1);
    EXPECT_THAT(driver.Buttons(), Not(Offers("attackRight")));

    driver.Wait(0.6f);
    EXPECT_FALSE(button.IsShown());
}

TEST_F(ControlsTest, AnEnergyGaugeGreysItsButtonAndStaysInSightAfterRecovering) {
    BeginFight();
    ControlButton& block = At("block").Require<ControlButton>();
    // The bare outfit has no block button, so it is brought in by hand.
    block.Prepare(false, 0, ControlButton::Mode::DEFAULT);
    const Image& face = At("block").Require<Image>();
    const Image& gauge = At("block", "gauge").Require<Image>();
    const Color readyColor = face.GetColor();

    block.OnPartialReady(0, false);
    // Enabling does not help while the energy is out: the button stays unavailable until
    // OnPartialReady reports it usable.
    block.SetButtonEnabled(true, false);
    EXPECT_THAT(driver.Buttons(), Not(Offers("block")));

    block.OnPartialReady(0.4f, true);
    // At 0.4 the button can be pressed again but is dimmed to three quarters. The factor would
    // scale the alpha as well, so the expected colour is set back to opaque.
    EXPECT_EQ(face.GetColor(), (readyColor * 0.75f).WithAlpha(1));
    EXPECT_TRUE(gauge.IsEnabled());
    EXPECT_EQ(gauge.Amount(), 0.4f);
    EXPECT_THAT(driver.Buttons(), Offers("block"));
}

} // namespace
} // namespace game
