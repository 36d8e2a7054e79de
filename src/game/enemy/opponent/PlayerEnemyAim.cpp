/*
 * Runs one tween and turns its progress into a rotation for a single bone. Each movement is stored
 * as a start, a difference and a curve; Step combines them into `rotation`, and Apply writes that
 * to the bone while `applying` holds. Bind and Init come first. Start then sets the tween
 * repeating, with MoveToRandomTarget supplying each new movement, and Restore reuses the same
 * tween for one last movement back to `rest`.
 */
#include "game/enemy/opponent/PlayerEnemyAim.h"

namespace game {
namespace {

// Short movements take only the gentler shapes, which come first.
constexpr size_t QUICK_CURVES = 8;
constexpr float QUICK_MOVEMENT = 0.5f;

} // namespace

void PlayerEnemyAim::Bind(Fields& fields) {
    fields.Required("aimBoneTransform", bone);
    fields.Optional("aimRotDef", rest);
    fields.Optional("aimRotXRangeFrom", pitchFrom);
    fields.Optional("aimRotXRangeTo", pitchTo);
    fields.Optional("aimRotYRange", yawRange);
    fields.Optional("aimRotZRange", rollRange);
    fields.Required("aimCurves", curves);
    fields.Required("aimRestoreCurve", restoreCurve);
    fields.Optional("aimTimeMin", timeMin);
    fields.Optional("aimTimeMax", timeMax);
    fields.Optional("aimDelayMin", delayMin);
    fields.Optional("aimDelayMax", delayMax);
    fields.Check(curves.size() >= QUICK_CURVES, "the aim needs at least 8 curves");
}

void PlayerEnemyAim::Init(Action onMovement, std::function<void(float)> onStep) {
    stepped = std::move(onStep);
    // A movement's end asks too, before the pause, so that an aim whose time is up ends there.
    tween.onPrepared = onMovement;
    // Moved only after the copy above, since a moved-from callback can no longer be relied on.
    tween.onRepeat = std::move(onMovement);
    tween.onRepeatBeforeDelay = true;
    tween.onComplete = [this] { applying = false; };
}

void PlayerEnemyAim::Start() {
    // Restore overwrites all these settings, so each start has to put them back.
    tween.looping = Tween::Looping::REPEAT;
    tween.timeMin = timeMin;
    tween.timeMax = timeMax;
    tween.delayMin = delayMin;
    tween.delayMax = delayMax;
    tween.Start(Random::Range(0.0f, 0.5f * delayMin));
}

void PlayerEnemyAim::MoveToRandomTarget(bool roll) {
    applying = true;
    const size_t choices = MovementTime() < QUICK_MOVEMENT ? QUICK_CURVES : curves.size();
    int chosen = Random::Range(0, static_cast<int>(choices));
    if (chosen == curveID) {
        chosen = (chosen + 1) % static_cast<int>(curves.size());
    }
    curveID = chosen;
    // Points into the vector, so `curves` must not be resized while a movement runs.
    curve = &curves.at(curveID);
    from = SignedAngles(bone->LocalAngles());
    const Vec3 target =
        roll ? Vec3(rest.x, rest.y, Random::Range(-rollRange, rollRange))
             : Vec3(Random::Range(pitchFrom, pitchTo), Random::Range(-yawRange, yawRange), rest.z);
    change = SignedAngles(target - from);
    // Until the next Step, Apply would otherwise write the rotation of the previous movement.
    rotation = from;
}

void PlayerEnemyAim::Restore(float time) {
    from = SignedAngles(bone->LocalAngles());
    change = SignedAngles(rest - from);
    rotation = from;
    curve = &restoreCurve;
    applying = true;
    tween.looping = Tween::Looping::OFF;
    tween.timeMin = tween.timeMax = time;
    tween.delayMin = tween.delayMax = -1;
    tween.Start();
}

void PlayerEnemyAim::Step(float progress) {
    if (curve) {
        rotation = from + change * curve->Evaluate(progress);
    }
    // Forwarded even before a first target is chosen; Init must have set it, as calling an empty
    // std::function throws.
    stepped(progress);
}

void PlayerEnemyAim::Apply() const {
    if (applying) {
        bone->SetLocalAngles(rotation);
    }
}

} // namespace game
