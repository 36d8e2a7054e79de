/*
 * Turns changes of the switch, the node and retirement into paired lifecycle calls: the flags
 * change first, then Synchronize compares `live` with IsLive and calls only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guard.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Component::Component() {
    beingConstructed = this;
}

void Component::SetEnabled(bool enabled) {
    if (this->enabled != enabled) {
        this->enabled = enabled;
        Synchronize();
    }
}

bool Component::IsLive() const {
    return enabled && !retiring && owner->IsActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActive() || retiring) {
        Log::Warning("{} is inactive and cannot start a routine", Describe());
        return {};
    }
    // Set before the start, since the routine runs at once and may itself stop all routines.
    hostsRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hostsRoutines, false)) {
        Scheduler::StopAllOn(*this);
    }
}

void Component::Destroy() {
    if (!retiring) {
        // OnDisable and OnDestroy are called while the component is still on its node.
        Retire();
        Scene::Bury(owner->Detach(*this));
    }
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", type->name, owner->Path());
}

void Component::Synchronize() {
    if (!created && !retiring && owner->IsActive()) {
        created = true;
        Invoke(&Component::OnCreate);
    }
    // Asked only after OnCreate, which may have disabled the component; then neither OnEnable nor
    // OnDisable follows.
    if (live == IsLive()) {
        return;
    }
    live = !live;
    if (live) {
        Lifecycle::Enlist(*this);
    }
    Invoke(live ? &Component::OnEnable : &Component::OnDisable);
}

// With `retiring` set IsLive is false, so Synchronize disables a live component and no longer
// creates one that never was.
void Component::Retire() {
    if (std::exchange(retiring, true)) {
        return;
    }
    StopAllRoutines();
    Synchronize();
    if (created) {
        Invoke(&Component::OnDestroy);
    }
    MarkDestroyed();
}

void Component::Invoke(void (Component::*call)()) {
    Guard([&] { (this->*call)(); }, [&] { return Describe(); });
}

} // namespace engine
