/*
 * Calls components phase by phase in the order of their serials. An enabled component waits in
 * `unstarted` until StartPending lists it and calls OnStart; after that, enabling it again lists
 * it directly. Pruning drops those no longer live or without an override for the phase.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct PhaseList {
    std::vector<Component*> components;
    bool isSorted = true;
};

PerRun<std::array<PhaseList, PHASE_COUNT>> lists;
PerRun<std::vector<Component*>> unstarted;

} // namespace

void Lifecycle::Run(Phase phase) {
    static constexpr std::array CALLS{&Component::FixedUpdate, &Component::Update,
                                      &Component::AnimationUpdate, &Component::LateUpdate,
                                      &Component::Layout};
    StartPending();

    const auto index = static_cast<size_t>(phase);
    Prune(index);
    PhaseList& list = (*lists)[index];
    if (!std::exchange(list.isSorted, true)) {
        std::ranges::sort(list.components, {}, &Component::serial);
    }

    // Whatever is enabled along the way joins the end of the list and waits for the next frame.
    const size_t count = list.components.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index, since a call may add to the list and move its storage. An earlier call
        // may also have disabled this component, hence the check of `live`.
        Component& component = *list.components[i];
        if (component.live && (phase == Phase::LAYOUT || !Scene::IsSuspended(component.Owner()))) {
            component.Invoke(CALLS[index]);
        }
    }
}

void Lifecycle::StartPending() {
    // An OnStart may enable further components, which form the next batch.
    while (!unstarted->empty()) {
        std::vector<Component*> batch = std::exchange(*unstarted, {});
        std::ranges::sort(batch, {}, &Component::serial);
        for (Component* component : batch) {
            // A component enabled, disabled and enabled again before its start is in here twice,
            // but starts once.
            if (component->live && !std::exchange(component->started, true)) {
                List(*component);
                component->Invoke(&Component::OnStart);
            }
        }
    }
}

void Lifecycle::Enlist(Component& component) {
    if (component.started) {
        List(component);
    } else {
        unstarted->push_back(&component);
    }
}

void Lifecycle::List(Component& component) {
    for (size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        if (!component.ignoredPhases[phase] && !component.listedPhases[phase]) {
            component.listedPhases.set(phase);
            (*lists)[phase].components.push_back(&component);
            (*lists)[phase].isSorted = false;
        }
    }
}

// The lists hold bare pointers, so a component must be pruned before it is freed.
void Lifecycle::Prune() {
    std::erase_if(*unstarted, [](const Component* component) { return !component->live; });
    for (size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        Prune(phase);
    }
}

void Lifecycle::Prune(size_t phase) {
    std::erase_if((*lists)[phase].components, [phase](Component* component) {
        const bool stays = component->live && !component->ignoredPhases[phase];
        // Kept in step with the list, or List would pass over a component that is enabled again.
        component->listedPhases[phase] = stays;
        return !stays;
    });
}

} // namespace engine
