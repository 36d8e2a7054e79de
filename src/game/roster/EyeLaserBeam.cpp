#include "game/roster/EyeLaserBeam.h"

#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

constexpr Vec3 PLAYER_TARGET{0, 2.75f, 0};
constexpr float HIT_MOMENT = 0.727f; // Of the shot.

} // namespace

void EyeLaserBeam::Bind(Fields& fields) {
    fields.Optional("scaleFrom", scaleFrom);
    fields.Optional("scaleZ_OnEnergyShield", scaleZ_OnEnergyShield);
}

void EyeLaserBeam::Init(const Curve& rotation) {
    curveRotation = rotation;
    parent = Owner().Parent();
    prepareRotation = Owner().Rotation();
    Disable();
}

void EyeLaserBeam::OnUpdate(float v) {
    const Quat onPlayer = LookRotation(PLAYER_TARGET - Owner().Position());
    Owner().SetRotation(glm::slerp(prepareRotation, onPlayer, curveRotation.Evaluate(v)));
    const bool shortened = v <= HIT_MOMENT && PlayerController::inst->reduceEnemyLaserLength();
    // Sized in the world, so that a beam from the smallest eye reaches the player too, and keeps its size
    // as it leaves the eye.
    const Vec3 size = shortened ? Vec3(1, 1, scaleZ_OnEnergyShield) : scaleFrom;
    Owner().SetLocalScale(size / Owner().Parent()->WorldScale());
}

void EyeLaserBeam::Enable() {
    Owner().SetActive(true);
    active = true;
}

void EyeLaserBeam::Disable() {
    Owner().SetActive(false);
    active = false;
    Owner().SetParent(parent);
    Owner().SetLocalPosition(Vec3(0));
}

void EyeLaserBeam::Detach() {
    if (active) {
        Owner().SetParent(&EnemyController::inst->Owner());
    }
}

} // namespace game
