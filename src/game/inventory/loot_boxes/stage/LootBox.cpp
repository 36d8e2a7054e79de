/*
 * Moves one box through its life on the stage: it falls in, hops in a loop, bursts open when asked
 * and spins away. The tweens' callbacks chain the steps and report them to the scene controller.
 * isSeen holds from Show to Hide and isOpen from Open to Disable, and they decide which steps may
 * still touch the box. Position and scale are computed from the values Init saves, so Init must
 * run while the node stands at rest.
 */
#include "game/inventory/loot_boxes/stage/LootBox.h"

#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/stage/LootBoxSceneController.h"

namespace game {
namespace {

// Shares of the fall.
constexpr float TOUCHES_FLOOR_AT = 0.5f;
constexpr float SETTLES_AT = 0.75f;

constexpr float HOP_PAUSE = 0.681f;
constexpr float CROUCH_TIME = 7.0f / 6;
constexpr float STRETCH_TIME = 5.0f / 6;
// Counted from the start of the crouch: the loot comes 1.2 - 7/6, about 0.03 seconds, after the
// burst, while the stretch still runs.
constexpr float LOOT_TIME = 1.2f;

} // namespace

void LootBox::Bounce::Bind(Fields& fields) {
    fields.Required("offset", offset);
    fields.Required("pos", pos);
    fields.Required("scaleXZ", scaleXZ);
    fields.Required("scaleY", scaleY);
}

Vec3 LootBox::Bounce::ScaleAt(float progress) const {
    const float across = scaleXZ.Evaluate(progress);
    return {across, scaleY.Evaluate(progress), across};
}

void LootBox::Bind(Fields& fields) {
    fields.Required("animation", animation);
    fields.Required("light", light);
    fields.Required("lootboxName", lootboxName);
    fields.Optional("lightIntensityLow", lightIntensityLow);
    fields.Required("fall", fall);
    fields.Required("hop", hop);
    fields.Optional("scaleOpenPrepare", scaleOpenPrepare);
    fields.Required("openScale_curve", openScale_easing);
    fields.Required("strainSound", strainSound);
    fields.Required("burstSound", burstSound);
    fields.Required("rotatorRotOnThis", rotatorRotOnThis);
}

void LootBox::Init(LootBoxType type) {
    lootBoxType = type;
    posStd = Owner().LocalPosition();
    scaleStd = Owner().LocalScale();
    lightIntensityStd = light->Intensity();

    tweenShow.onPrepared = [this] { Appear(); };
    tweenShow.tweenEvents = {
        {[this] { LootBoxSceneController::inst->OnBoxTouchesFloor(lootBoxType); }, TOUCHES_FLOOR_AT},
        {[this] { LootBoxSceneController::inst->OnBoxShown(lootBoxType); }, SETTLES_AT}};
    tweenShow.onComplete = [this] {
        // An opened box must not begin to hop.
        if (!isOpen) {
            tweenHop.looping = Tween::Looping::REPEAT;
            tweenHop.Start();
        }
    };
    tweenHop.SetDelay(HOP_PAUSE);
    tweenHide.onComplete = [this] {
        Disable();
        LootBoxSceneController::inst->CheckShowBox();
    };
    Disable();
}

void LootBox::LateUpdate() {
    if (isSeen) {
        lootboxName->SetRotation(MainCamera::inst->transform().Rotation());
    }
}

void LootBox::Show(bool selected, float delay) {
    // The screen may be opened again in the very frame in which the boxes would have gone.
    if (tweenHide.GetState() == Tween::State::ACTIVE) {
        tweenHide.Break();
        // Clears isOpen too, so the new showing starts with a closed box.
        Disable();
    }
    isSeen = true;
    lookFrom = lookTo = LookWhen(selected);
    Owner().SetAngles({});
    tweenShow.Start(delay);
}

void LootBox::Appear() {
    Owner().SetActive(true);
    animation->Play();
    animation->Stop();
    Take(lookTo);
}

void LootBox::Fall(float progress) {
    // The curve gives the share of the way covered: at 0.25 the box is still three quarters of the
    // offset from its place, at 1 it stands on it.
    Owner().SetLocalPosition(posStd + fall.offset * (1 - fall.pos.Evaluate(progress)));
    Owner().SetLocalScale(scaleStd * fall.ScaleAt(progress));
}

void LootBox::Hop(float progress) {
    Owner().SetLocalPosition(posStd + hop.offset * hop.pos.Evaluate(progress));
    // Once opening has begun, Squash sets the scale; a hop coming down moves just the position.
    if (!isOpen) {
        Owner().SetLocalScale(scaleStd * hop.ScaleAt(progress));
    }
}

void LootBox::Open() {
    if (!isSeen) {
        return;
    }
    isOpen = true;
    // A hop that is under way comes down first.
    tweenHop.looping = Tween::Looping::OFF;
    // A hop still waiting out its pause has nothing to bring down.
    if (tweenHop.GetState() != Tween::State::ACTIVE) {
        tweenHop.Break();
    }
    tweenShow.Break();
    animation->Play();
    StartRoutine(BurstOpen());
}

Routine LootBox::BurstOpen() {
    SoundPlayer::inst()->PlaySoundFX(strainSound, 1, 0, 1);
    Squash(scaleOpenPrepare, CROUCH_TIME, Easing::InOutQuad);
    co_await Seconds(CROUCH_TIME);
    SoundPlayer::inst()->PlaySoundFX(burstSound, 1, 0, 1);
    Squash(Vec3(1), STRETCH_TIME, openScale_easing);
    co_await Seconds(LOOT_TIME - CROUCH_TIME);
    LootBoxSceneController::inst->OnBoxOpened();
}

void LootBox::Squash(Vec3 to, float time, const Easing& easing) {
    // Starts from the scale at hand, which may be that of a hop or a crouch, so the size does not
    // jump.
    scaleFrom = Owner().LocalScale();
    scaleTo = scaleStd * to;
    tweenOpen.Play(Tween::Direction::FORWARD, time, easing);
}

void LootBox::Hide() {
    // Clearing isSeen first keeps StepTurn and LateUpdate from touching a box on its way out, and
    // makes a second call do nothing.
    if (!std::exchange(isSeen, false)) {
        return;
    }
    // Otherwise BurstOpen could still report OnBoxOpened after the box has left.
    StopAllRoutines();
    for (TweenValue* tween : {&tweenShow, &tweenHop, &tweenOpen}) {
        tween->Break();
    }
    scaleFrom = Owner().LocalScale();
    hideSpin = Tween::RandomBoolean() ? -hideSpin : hideSpin;
    lookFrom = lookNow;
    tweenHide.Start();
}

void LootBox::SpinAway(float progress) {
    Owner().SetAngles({0, hideSpin * progress, 0});
    Owner().SetLocalScale(scaleFrom * (1 - progress));
    light->SetIntensity(lookFrom.lightIntensity * (1 - progress));
}

void LootBox::Disable() {
    isOpen = false;
    Owner().SetActive(false);
}

LootBox::Look LootBox::LookWhen(bool selected) const {
    // The selected box gets its full light and its name shrinks away; the others take the low
    // light and show their names at full size.
    return selected ? Look{lightIntensityStd, 0} : Look{lightIntensityLow, 1};
}

void LootBox::BeginTurn(bool selected) {
    // From the present look, so that a turn reversed halfway goes on without a jump.
    lookFrom = lookNow;
    lookTo = LookWhen(selected);
}

void LootBox::StepTurn(float progress) {
    if (isSeen) {
        Owner().SetAngles({});
        Take({Lerp(lookFrom.lightIntensity, lookTo.lightIntensity, progress),
              Lerp(lookFrom.nameScale, lookTo.nameScale, progress)});
    }
}

void LootBox::Take(const Look& look) {
    lookNow = look;
    light->SetIntensity(look.lightIntensity);
    lootboxName->SetLocalScale(look.nameScale);
}

} // namespace game
