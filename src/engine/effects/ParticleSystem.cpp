/*
 * Runs one emitter from playing to drawing, and passes the public calls on to its children through
 * Family. Start only marks a run as new, and the next LateUpdate settles its space in BeginRun
 * before it simulates. Simulate moves the living particles, emits what the schedule says is due
 * and removes those that have outlived their life. Particles stay either in the node's space or in
 * a space fixed at their birth, as `isLocal` tells, and InWorld brings both kinds into the world
 * for drawing.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr size_t MAX_PARTICLES = 400;
// In seconds. Simulate cuts longer frames into equal parts: 0.12 seconds become three steps of
// 0.04.
constexpr float LONGEST_STEP = 1.0f / 20;
constexpr float GOLDEN_TURN = 0.381966f;

Vec2 RandomPlace() {
    return {Random::Effects().Value(), Random::Effects().Value()};
}

// Depth is left out, since flat things are often scaled to 0 or left at 1 along it.
float ScaleOf(const Node& node) {
    const Mat4& matrix = node.WorldMatrix();
    // The mean of width and height: a node scaled 2 by 4 counts as 3.
    return (glm::length(matrix[0]) + glm::length(matrix[1])) / 2;
}

// The node's axes at unit length. Unlike its rotation, they mirror an effect on a mirrored bone.
glm::mat3 FacingOf(const Node& node) {
    const glm::mat3 axes(node.WorldMatrix());
    return {Normalized(axes[0]), Normalized(axes[1]), Normalized(axes[2])};
}

// Climbs from the node through its parents until one holds a drawable with a branch camera.
bool IsUnderCanvas(const Node& node) {
    for (const auto& component : node.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->BranchCamera()) {
            return true;
        }
    }
    return node.Parent() && IsUnderCanvas(*node.Parent());
}

} // namespace

void ParticleSystem::Bind(Fields& fields) {
    schedule.Bind(fields);
    birth.Bind(fields);
    motion.Bind(fields);
    look.Bind(fields);
    fields.Optional("auto", autoPlay);
    fields.Optional("prewarm", prewarm);
    fields.Optional("unscaled", unscaled);
    fields.Optional("visible", visible);
    fields.Optional("follow", follow);
    // Both must be there or both missing. A system with neither is allowed, as a mere parent for
    // others.
    fields.Check(schedule.IsEmpty() == look.IsBlank(),
                 "particles need both a burst or rate and a picture or shapes");
    // A bounce finds the ground from the particle's origin, which Spawn fills in only for
    // particles that do not follow.
    fields.Check(!motion.NeedsGround() || follow != true, "particles that follow their node cannot bounce");
}

void ParticleSystem::Play(WithChildren children) {
    for (ParticleSystem* system : Family(children, Search::ACTIVE_ONLY)) {
        system->Start();
    }
}

void ParticleSystem::Stop(WithChildren children) {
    // Unlike Play, this reaches inactive children too.
    for (ParticleSystem* system : Family(children, Search::INCLUDE_INACTIVE)) {
        system->schedule.Stop();
    }
}

void ParticleSystem::Clear(WithChildren children) {
    for (ParticleSystem* system : Family(children, Search::INCLUDE_INACTIVE)) {
        system->particles.clear();
    }
}

void ParticleSystem::StopAndClear(WithChildren children) {
    Stop(children);
    Clear(children);
}

bool ParticleSystem::IsPlaying(WithChildren children) const {
    return std::ranges::any_of(Family(children, Search::ACTIVE_ONLY),
                               [](const ParticleSystem* system) { return system->schedule.IsRunning(); });
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    return std::ranges::any_of(Family(children, Search::ACTIVE_ONLY), [](const ParticleSystem* system) {
        return system->schedule.IsRunning() || !system->particles.empty();
    });
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    for (ParticleSystem* system : Family(WithChildren::YES, Search::INCLUDE_INACTIVE)) {
        system->simulationSpeed = speed;
    }
}

void ParticleSystem::SetVisible(bool isVisible) {
    for (ParticleSystem* system : Family(WithChildren::YES, Search::INCLUDE_INACTIVE)) {
        system->visible = isVisible;
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (!visible) {
        return;
    }
    for (const Particle& particle : particles) {
        look.Draw(InWorld(particle), list);
    }
}

void ParticleSystem::WarmUp(DrawList& list) {
    if (!look.IsBlank()) {
        // The default life is 1, so this draws a particle halfway through it, at the point where
        // curves and tint are read for 0.5.
        look.Draw({.age = 0.5f}, list);
    }
}

void ParticleSystem::OnEnable() {
    if (autoPlay) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    schedule.Stop();
    particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!schedule.IsRunning() && particles.empty()) {
        return;
    }
    // Cleared before BeginRun, so each start is prepared once.
    if (std::exchange(runIsNew, false)) {
        BeginRun();
    }
    Simulate(simulationSpeed * (unscaled ? std::min(Time::UnscaledDelta(), Time::MAX_DELTA) : Time::Delta()));
}

std::vector<ParticleSystem*> ParticleSystem::Family(WithChildren children, Search search) const {
    return children == WithChildren::YES ? Owner().GetAllInChildren<ParticleSystem>(search)
                                         : std::vector{Owner().Get<ParticleSystem>()};
}

void ParticleSystem::Start() {
    // An endless schedule that is running keeps its clock and its owed fraction, so repeated calls
    // neither burst again nor restart the delay.
    if (!schedule.IsRunning() || !schedule.IsEndless()) {
        schedule.Start();
        runIsNew = true;
    }
}

// Not part of Play, because callers may place and re-parent an effect after playing it.
void ParticleSystem::BeginRun() {
    // Without this, the first stream of a new run would be strewn along the way from where the
    // last one emitted.
    lastPosition = Owner().Position();
    const bool follows = follow.value_or(!motion.NeedsGround() && IsUnderCanvas(Owner()));
    // Offsets kept for one space would be misread in the other, so a change of space drops the
    // living particles.
    if (std::exchange(isLocal, follows) != follows) {
        particles.clear();
    }
    if (prewarm && particles.empty()) {
        // After the longest life an endless stream is as full as it will stay, so the effect
        // appears already under way.
        Simulate(birth.LongestLife());
    }
}

void ParticleSystem::Simulate(float seconds) {
    // At least one step is made even for 0 seconds, so a burst without delay comes out while time
    // stands still.
    const int steps = std::max(1, CeilToInt(seconds / LONGEST_STEP));
    const float step = seconds / static_cast<float>(steps);
    const Vec3 down = Down();
    for (int i = 0; i < steps; ++i) {
        for (Particle& particle : particles) {
            motion.Advance(particle, step, down);
        }
        // Emitting follows the moving loop, because Emit ages streamed newborns by their own share
        // of the step. The other order would move them twice.
        Emit(schedule.Advance(step), step);
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
}

void ParticleSystem::Emit(ParticleSchedule::Due due, float seconds) {
    const Vec3 position = Owner().Position();
    // A burst is dealt out evenly, since a few random directions are usually lopsided.
    Vec2 place = due.burst > 0 ? RandomPlace() : Vec2(0);
    for (int i = 0; i < due.burst; ++i) {
        // The x advances by equal shares, so a burst of 4 lies at quarter turns on a ring. On a
        // sphere the y winds the places into a spiral.
        place = glm::fract(place + Vec2(1 / static_cast<float>(due.burst), GOLDEN_TURN));
        Spawn(place, position);
    }
    // A stream is spread over the step and over the way the node came, so a fast trail has no gaps.
    for (int i = due.stream - 1; i >= 0; --i) {
        // With 4 due the shares are 0.75, 0.5, 0.25 and 0: the oldest is born nearest to the last
        // position and has moved on the longest.
        const float shareAgo = static_cast<float>(i) / static_cast<float>(due.stream);
        // The pointer holds only until the next Spawn, which may make the vector reallocate, and
        // is null once the limit is reached.
        if (Particle* particle = Spawn(RandomPlace(), Lerp(position, lastPosition, shareAgo))) {
            motion.Advance(*particle, seconds * shareAgo, Down());
        }
    }
    lastPosition = position;
}

Particle* ParticleSystem::Spawn(Vec2 place, Vec3 origin) {
    if (particles.size() >= MAX_PARTICLES) {
        return nullptr;
    }
    Particle& particle = particles.emplace_back(birth.Make(place));
    // The node's facing, place and scale are fixed into the particle here, so later moves of the
    // node leave it alone. Local particles keep the defaults and take the node's matrix when
    // drawn.
    if (!isLocal) {
        const glm::mat3 facing = FacingOf(Owner());
        particle.origin = origin;
        particle.scale = ScaleOf(Owner());
        particle.axis = facing * particle.axis;
        particle.offset = facing * particle.offset;
        particle.velocity = facing * particle.velocity;
    }
    return &particle;
}

Vec3 ParticleSystem::Down() const {
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse, so
    // this brings the world's down into the node's space.
    return isLocal ? Normalized(-UP_AXIS * glm::mat3(Owner().WorldMatrix())) : -UP_AXIS;
}

Particle ParticleSystem::InWorld(const Particle& particle) const {
    Particle placed = particle;
    if (isLocal) {
        const glm::mat3 toWorld(Owner().WorldMatrix());
        placed.scale = ScaleOf(Owner());
        placed.offset = Owner().ToWorld(particle.offset);
        // Taken from `particle`, not `placed`, because the orbit's share needs offset and axis
        // still in the space of the simulation.
        placed.velocity = toWorld * motion.FullVelocity(particle);
        placed.axis = Normalized(toWorld * particle.axis);
    } else {
        placed.offset = particle.origin + particle.offset * particle.scale;
        placed.velocity = motion.FullVelocity(particle) * particle.scale;
    }
    placed.size *= placed.scale;
    return placed;
}

} // namespace engine
