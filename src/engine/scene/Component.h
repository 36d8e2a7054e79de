#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Fields;
class Node;
struct ComponentType;

// The per-frame calls, in the order in which a frame makes them.
enum class Phase { FIXED_UPDATE, UPDATE, ANIMATE, LATE_UPDATE, LAYOUT };
constexpr size_t PHASE_COUNT = 5;

// A piece of behaviour on a node. Override the calls you need; components get them in scene order.
// Any method may be called on a component that is inactive or has not had its OnCreate yet.
class Component : public Object {
public:
    Component();

    // The component whose members are being constructed, so that one of them can tie its life to it.
    static Component* BeingConstructed() { return beingConstructed; }

    // Names the fields that content sets. See Fields.
    virtual void Bind(Fields& /*fields*/) {}

    // Not yet available in a constructor.
    Node& Owner() const { return *owner; }

    // The component's own switch, which content sets with `enabled`.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enabled);

    // Enabled and on an active node. While a branch is being switched on, this holds for all of it at once,
    // also for the components whose OnEnable is still to come.
    bool IsLive() const;

    // Runs `routine` to its first wait. It ends when the node is deactivated, and does not start on an
    // inactive one. Disabling the component does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Takes the component off its node at once; it is freed at the end of the frame.
    void Destroy();

    // "Type on path/of/node", for messages.
    std::string Describe() const;

protected:
    // Once, when the node first becomes active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first per-frame call.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after an OnCreate.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // A message to the node, from an animation clip or the outside. Returns whether it was understood.
    virtual bool OnMessage(std::string_view /*name*/, std::string_view /*argument*/) { return false; }

private:
    friend class Lifecycle;
    friend class Node;
    friend class NodeCloner;
    friend class Scene;

    // A phase that is not overridden is called once and then never again, so it costs nothing. These are
    // private so that no override calls them and drops out by accident.
    virtual void FixedUpdate() { Ignore(Phase::FIXED_UPDATE); }
    virtual void Update() { Ignore(Phase::UPDATE); }
    virtual void AnimationUpdate() { Ignore(Phase::ANIMATE); }
    virtual void LateUpdate() { Ignore(Phase::LATE_UPDATE); }
    virtual void Layout() { Ignore(Phase::LAYOUT); }

    void Ignore(Phase phase) { ignoredPhases.set(static_cast<size_t>(phase)); }

    // Makes whichever of the create, enable and disable calls are due. Safe to repeat and to re-enter.
    void Synchronize();
    void Retire();
    void Invoke(void (Component::*call)());

    static inline Component* beingConstructed = nullptr;

    Node* owner = nullptr;
    const ComponentType* type = nullptr;
    uint64_t serial = 0;
    std::bitset<PHASE_COUNT> ignoredPhases;
    std::bitset<PHASE_COUNT> listedPhases;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool retiring = false;
    bool hostsRoutines = false;
};

} // namespace engine
