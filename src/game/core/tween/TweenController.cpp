#include "game/core/tween/TweenController.h"

namespace game {
namespace {

constexpr float MAX_UDT = 0.05f;

PerRun<float> normalUDT{-1}; // The last step before a pause, held until frames are that short again.
PerRun<bool> onPause;

} // namespace

void TweenController::Init() {
    if (inst) {
        Owner().Destroy();
        return;
    }
    Scene::KeepAcrossLoads(Owner());
    inst = this;
}

float TweenController::GetUnscaledDeltaTime() {
    if (onPause) {
        return normalUDT > 0 ? *normalUDT : MAX_UDT;
    }
    const float step = Time::UnscaledDelta();
    if (normalUDT > 0 && step > normalUDT) {
        return normalUDT;
    }
    normalUDT = -1;
    return std::min(step, MAX_UDT);
}

void TweenController::OnPause(bool paused) {
    if (paused) {
        normalUDT = std::min(Time::UnscaledDelta(), MAX_UDT);
    }
    onPause = paused;
}

} // namespace game
