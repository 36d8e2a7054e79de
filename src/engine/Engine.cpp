/*
 * Registers the component types, runs each frame in a fixed order and ends the run. Step settles
 * time, messages and input first, then takes the components through their phases, and lets the
 * scene free its buried nodes after the last phase. SetPaused and Quit notify the scene before
 * they commit, so that what the game writes in response is committed too.
 */
#include "engine/Engine.h"

#include "engine/animation/Register.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Register.h"
#include "engine/base/PerRun.h"
#include "engine/effects/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Register.h"
#include "engine/platform/Input.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Register.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Register.h"

namespace engine {

Engine::Engine() {
    RegisterRenderComponents();

    RegisterAnimationComponents();

    RegisterEffectsComponents();

    RegisterPhysicsComponents();

    RegisterAudioComponents();

    RegisterUiComponents();
}

Engine::~Engine() {
    // The scene goes first, while the services that its components may use still work.
    Scene::Clear();
    EndRun();
}

void Engine::Step(float realSeconds) {
    const int physicsSteps = Time::Advance(realSeconds, Scene::IsSuspended());
    Scene::AdvanceLoad();

    NativeBridge::Current().DeliverMessages();

    Input::BeginFrame();
    PointerRouter::Route();

    Lifecycle::StartPending();
    // There may be no step in a frame, or several; each runs the fixed updates before the physics
    // that acts on them.
    for (int step = 0; step < physicsSteps; ++step) {
        Lifecycle::Run(Phase::FIXED_UPDATE);
        Physics::Step(Time::FixedStep());
    }
    Lifecycle::Run(Phase::UPDATE);
    Scheduler::ResumeAfterUpdate();
    Lifecycle::Run(Phase::ANIMATE);
    Lifecycle::Run(Phase::LATE_UPDATE);
    Scheduler::ResumeAtEndOfFrame();
    Lifecycle::Run(Phase::LAYOUT);
    Scene::FreeBuried();

    Preferences::EndFrame();
}

void Engine::SetPaused(bool paused) {
    // The exchange yields the old state, so repeating the same value notifies nobody.
    if (std::exchange(isPaused, paused) != paused) {
        Audio::SetInBackground(paused);
        Scene::NotifyPause(paused);
        Preferences::CommitNow();
    }
}

void Engine::Quit() {
    Scene::NotifyQuit();
    Preferences::CommitNow();
}

} // namespace engine
