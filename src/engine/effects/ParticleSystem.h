#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/effects/ParticleBirth.h"
#include "engine/effects/ParticleLook.h"
#include "engine/effects/ParticleMotion.h"
#include "engine/effects/ParticleSchedule.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

enum class WithChildren { NO, YES };

// Emits, moves and draws one kind of particle, in the world or under a canvas. An effect is a tree of
// these, played from its top; one that emits nothing only holds the others together. Everything scales
// with the node. Deactivating the node stops and clears it.
class ParticleSystem : public Drawable {
public:
    void Bind(Fields& fields) override;

    // Starts over and leaves the living particles alone; an endless effect that is playing just goes on.
    // On an inactive node it starts when the node is activated. Children that are switched off are left out.
    void Play(WithChildren children = WithChildren::YES);
    // Ends the emission, and lets the particles live out their lives.
    void Stop(WithChildren children = WithChildren::YES);
    void Clear(WithChildren children = WithChildren::YES);
    void StopAndClear(WithChildren children = WithChildren::YES);

    // Still emitting.
    bool IsPlaying(WithChildren children = WithChildren::YES) const;
    // Still emitting, or with particles left.
    bool IsAlive(WithChildren children = WithChildren::YES) const;

    // For this system's particles that are yet to be born: one value, or `{from, to}` to draw between.
    void SetStartColor(Range<Color> color) { birth.SetColor(color); }
    void SetStartSize(Range<float> size) { birth.SetSize(size); }
    void SetStartSpeed(Range<float> speed) { birth.SetSpeed(speed); }

    // These two take the children along. A hidden effect goes on running.
    void SetSimulationSpeed(float speed);
    void SetVisible(bool isVisible);

    void Draw(DrawList& list) override;
    void WarmUp(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    std::vector<ParticleSystem*> Family(WithChildren children, Search search) const;
    void Start();
    void BeginRun();
    void Simulate(float seconds);
    void Emit(ParticleSchedule::Due due, float seconds);
    Particle* Spawn(Vec2 place, Vec3 origin);
    Vec3 Down() const;
    Particle InWorld(const Particle& particle) const;

    ParticleSchedule schedule;
    ParticleBirth birth;
    ParticleMotion motion;
    ParticleLook look;
    bool autoPlay = false;
    bool prewarm = false;
    bool unscaled = false;
    bool visible = true;
    std::optional<bool> follow;

    std::vector<Particle> particles;
    float simulationSpeed = 1;
    bool isLocal = false;  // The particles are in the node's space.
    bool runIsNew = false; // Played, but not simulated since.
    Vec3 lastPosition{0};
};

} // namespace engine
