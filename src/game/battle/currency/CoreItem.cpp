/*
 * Flies a collected core in two legs with one tween: from where it appears to a midpoint, then to
 * the counter's icon. Show starts the first leg after a delay, and EndStage turns its end into the
 * start of the second. Arrive raises the counter and frees the item. A second tween swings the
 * core all the while.
 */
#include "game/battle/currency/CoreItem.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Projection.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/ui/currency/CoresGUI.h"

namespace game {
namespace {

constexpr float STAGGER = 0.2f;
constexpr float SWING_ANGLE = 90;

} // namespace

void CoreItem::Bind(Fields& fields) {
    fields.Required("shell", shell);
    fields.Required("shineFX", shineFX);
    fields.Optional("collectFXs", collectFXs);
    fields.Required("outerRotYCurve", outerRotYCurve);
    fields.Optional("arrivalDistance", arrivalDistance);
}

void CoreItem::Show(Vec3 spawnPos, Vec3 posMedian, int delayCount) {
    stage = Stage::OUT;
    from = spawnPos;
    to = posMedian;
    swingAngle = Random::Effects().Value() < 0.5f ? SWING_ANGLE : -SWING_ANGLE;

    tweenCollect.onStartDelayComplete = [this] { Appear(); };
    tweenCollect.onComplete = [this] { EndStage(); };
    // Cores shown together set off in turn: a delayCount of 2 waits 0.4.
    tweenCollect.Start(static_cast<float>(delayCount) * STAGGER);
    tweenOuterRotate.Start();
}

void CoreItem::Appear() {
    // Sets the starting place and a scale of 0 before the node is switched on, so it is not seen
    // in its last pose.
    Fly(0);
    Owner().SetActive(true);
    shineFX->Play();
    for (const Ref<ParticleSystem>& effect : collectFXs) {
        effect->Play();
    }
    SoundPlayer::inst()->PlayCoriumSound();
    VibrationUnit::Vibrate(12);
}

void CoreItem::Fly(float progress) {
    const bool isOut = stage == Stage::OUT;
    if (!isOut) {
        to = BehindCounter();
    }
    const float across = Easing::InOutQuad(progress);
    const float along = isOut ? Easing::OutQuad(progress) : Easing::InQuad(progress);
    // Depth is eased differently from x and y, which bends the path: halfway through the first leg
    // the core has gone 0.5 across but 0.75 in depth, and on the second leg 0.5 and 0.25.
    Owner().SetLocalPosition(from + (to - from) * Vec3(across, across, along));
    Owner().SetLocalScale(isOut ? Easing::OutCubic(progress) : 1 - Easing::InCubic(progress));
}

// Asked at every step, since the player may turn the view meanwhile.
Vec3 CoreItem::BehindCounter() const {
    const Vec2 onScreen = CanvasWorldToScreen(CoresGUI::inst->IconPosition());
    // The result is in the parent's space because Fly sets a local position.
    return Owner().Parent()->ToLocal(Camera::Main()->ScreenToWorld(Vec3(onScreen, arrivalDistance)));
}

void CoreItem::Swing(float progress) {
    const auto angle = [&](float phase) { return swingAngle * outerRotYCurve.Evaluate(progress + phase); };
    Owner().SetLocalAngles({0, angle(-0.25f), angle(0)});
    shell->SetAngles({0, -angle(0.25f), -angle(0.5f)});
}

void CoreItem::EndStage() {
    if (stage == Stage::IN) {
        Arrive();
        return;
    }
    stage = Stage::IN;
    // The first leg never changes its target, so the second begins exactly where it ended.
    from = to;
    tweenCollect.Start();
}

void CoreItem::Arrive() {
    stage = Stage::FREE;
    CoresGUI::inst->UpdateTextPlusOne();
    SoundPlayer::inst()->PlayPaSound(1);
    VibrationUnit::VibrateSmart(12, VibrationUnit::MIN_SOUND_DELAY / 2);
    tweenOuterRotate.Break();
    Owner().SetActive(false);
}

} // namespace game
