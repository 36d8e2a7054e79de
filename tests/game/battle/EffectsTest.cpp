/*
 * Starts the battle's screen and hit effects in a live scene and looks at them after measured
 * waits. Each test sets an effect off through its singleton or through real damage, lets the
 * driver move time on, then reads the alpha, liveness or place of nodes in the scene.
 */
#include "QuietFightTest.h"
#include "engine/ui/Image.h"
#include "game/battle/effects/DarkenScreen.h"
#include "game/battle/effects/EnemyHitAddVFX.h"
#include "game/battle/effects/LoadScreen.h"
#include "game/core/TimeScaleHandler.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

using EffectsTest = QuietFightTest;

TEST_F(EffectsTest, AHitFlashesTheEdgesWhichSettleOnATintUntilTheWin) {
    BeginFight();
    const Image& edge = At("damageNoise", "top").Require<Image>();
    PlayerController::inst->DealDamage(PlayerController::inst->healthMax() / 2, 0, DamageType::SIMPLE);
    driver.Wait(0.2f);
    EXPECT_NEAR(edge.Alpha(), 1, 0.01f);
    driver.Wait(2.1f);
    EXPECT_NEAR(edge.Alpha(), 0.75f, 0.01f);
    EXPECT_TRUE(edge.IsLive());

    EnemyController::inst->DealDamage(1000, false, -1);
    driver.Wait(0.4f);
    EXPECT_FALSE(edge.IsLive());
}

TEST_F(EffectsTest, TheDarkeningTurnsBackFromWhereItIsWhileTimeStandsStill) {
    const Image& veil = At("darkenScreen").Require<Image>();
    // With a time scale of 0 the veil still has to pass 0.1 within 0.25 s, so the darkening must
    // run on unscaled time.
    TimeScaleHandler::SetTimeScale(0);
    DarkenScreen::inst->Show(0.55f);
    driver.Wait(0.25f);
    const float reached = veil.Alpha();
    EXPECT_GT(reached, 0.1f);

    DarkenScreen::inst->Hide(0.55f);
    driver.Step(2);
    EXPECT_NEAR(veil.Alpha(), reached, 0.01f);
    driver.Wait(0.6f);
    EXPECT_FALSE(veil.IsLive());
}

TEST_F(EffectsTest, TheCurtainCanBeSentBackFromItsOwnCallback) {
    int hidden = 0;
    // Hide is called while Show is reporting its end; counting instead of setting a flag also
    // catches a callback that runs twice.
    LoadScreen::inst->Show([&] { LoadScreen::inst->Hide([&] { ++hidden; }, 0.2f); }, 0.2f);
    driver.Wait(0.6f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(At("curtain").IsActive());
}

TEST_F(EffectsTest, ShardsAreThinnedOutButEveryBrokenPartThrowsSparksAndNuts) {
    const Vec3 first{0, 3, 6};
    const Vec3 second{1, 2, 6};
    EnemyHitAddVFX::inst->Play(first, 0.1f, {}, HitMode::MISSED);
    driver.Wait(0.2f);
    EXPECT_FALSE(At("hitSparks", "big").Require<ParticleSystem>().IsAlive());

    EnemyHitAddVFX::inst->Play(second, 1, {}, HitMode::DESTROYED);
    driver.Step(2);
    // The second hit, 0.2 s after the first, leaves the shards where they were, while its sparks
    // and nuts do play.
    EXPECT_LT(glm::distance(At("hitShards").Position(), first), 0.001f);
    EXPECT_TRUE(At("hitSparks", "big").Require<ParticleSystem>().IsAlive());
    EXPECT_TRUE(At("hitNuts").Require<ParticleSystem>().IsAlive());
}

} // namespace
} // namespace game
