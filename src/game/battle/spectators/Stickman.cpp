/*
 * Drives one spectator as a small state machine: outside calls and routines set the state, and
 * Update turns the figure and moves it on when it gets close enough to its goal. Init must come
 * first, since it finds the animator, the home placement and the hats that Prepare uses. Prepare
 * puts the figure back home and idle, Runaway leads through RUNAWAY to HIDING, and Celebrate
 * through RETURNING to CELEBRATING. Cues fire on the change of state, not on each frame.
 */
#include "game/battle/spectators/Stickman.h"

#include <span>

#include "engine/animation/Animator.h"
#include "game/battle/backgrounds/Background.h"
#include "game/battle/spectators/StickmenController.h"

namespace game {
namespace {

// The animator's parameters, in their order.
enum class Cue {
    // The position in this list is the index handed to the animator, from IDLE at 0 to
    // RUNAWAY_SIDE at 14, so an entry inserted midway would shift those after it.
    IDLE,
    WALK,
    RUN,
    RUNAWAY,
    TERRIFIED,
    SILLY_DANCE,
    SAMBA_DANCE,
    WALK_IN_CIRCLE,
    TALK_0,
    TALK_1,
    TALK_2,
    PHONE_0,
    PHONE_1,
    ANGRY,
    RUNAWAY_SIDE
};

struct Pastime {
    Cue cue;
    // The wait before the next cue, with a random pause on top: TALK_0 is followed after about
    // 4.43 to 4.68 seconds.
    float seconds;
};

constexpr Pastime CONVERSATIONS[] = {
    {Cue::TALK_0, 3.9333f}, {Cue::TALK_1, 5.15f}, {Cue::TALK_2, 3.75f}, {Cue::ANGRY, 19.167f}};
constexpr Pastime PHONE_CALLS[] = {{Cue::PHONE_0, 38.833f}, {Cue::PHONE_1, 37.233f}};
constexpr float MIN_PAUSE = 0.5f;
constexpr float MAX_PAUSE = 0.75f;

constexpr float HIDING_DISTANCE = 0.35f;
constexpr float DANCING_DISTANCE = 2.5f;
constexpr float TURN_RATE = 5;

void Fire(Animator& animator, Cue cue) {
    animator.SetTrigger(static_cast<int>(cue));
}

Vec3 EnemyPosition() {
    return (*StickmenController::enemyPosition)();
}

Vec3 PlayerPosition() {
    return (*StickmenController::playerPosition)();
}

} // namespace

void Stickman::Bind(Fields& fields) {
    fields.Required("posesHidden", posesHidden);
    fields.Optional("idleAnimationType", idleAnimationType);
    fields.Optional("runawayDelay", runawayDelay);
    fields.Optional("runawayDirection", runawayDirection);
    fields.Required("headTransform", headTransform);
    fields.Optional("wearHelmet", wearHelmet);
}

void Stickman::Init() {
    animator = &Owner().Require<Animator>();
    // Taken before any clip has moved the figure, since Prepare returns it to this placement.
    home = TransformValues(Owner());
    if (wearHelmet) {
        safetyHelmet = &StickmenController::inst->GetHat();
    }
    spaceHelmet = &StickmenController::inst->GetSpaceHelmet();
    Disable();
}

void Stickman::Prepare(const Background& background) {
    // A figure that is prepared again starts afresh: switching it off ends its routines and its clip.
    Disable();
    // Must be set before PassTheTime starts, because its loop runs only while the state is IDLE.
    state = StickmanState::IDLE;
    Owner().SetActive(true);
    home.ApplyTo(Owner());
    // The ID must be 0 to 2; at() throws on any other.
    posHidden = posesHidden.at(background.stickmanPosesID());

    if (idleAnimationType == StickmanIdleAnimationType::WALKING_CIRCLE) {
        Fire(*animator, Cue::WALK_IN_CIRCLE);
    } else if (idleAnimationType != StickmanIdleAnimationType::IDLE) {
        StartRoutine(PassTheTime());
    }
    PutOnHat(background.alienEnvironment());
}

void Stickman::Runaway() {
    StartRoutine(RunAfterDelay());
}

void Stickman::Celebrate() {
    state = StickmanState::RETURNING;
    Fire(*animator, Cue::RUN);
}

void Stickman::Disable() {
    state = StickmanState::DEACTIVE;
    Owner().SetActive(false);
}

void Stickman::Animate(int condition) {
    animator->SetTrigger(condition);
}

void Stickman::Update() {
    switch (state) {
    case StickmanState::RUNAWAY:
        LookInterpolate(posHidden);
        if (IsWithin(HIDING_DISTANCE, posHidden)) {
            state = StickmanState::HIDING;
            Fire(*animator, Cue::TERRIFIED);
        }
        break;
    case StickmanState::HIDING:
        LookInterpolate(EnemyPosition());
        break;
    case StickmanState::RETURNING:
        LookInterpolate(EnemyPosition());
        if (IsWithin(DANCING_DISTANCE, EnemyPosition())) {
            state = StickmanState::CELEBRATING;
            Fire(*animator, Tween::RandomBoolean() ? Cue::SILLY_DANCE : Cue::SAMBA_DANCE);
        }
        break;
    case StickmanState::CELEBRATING:
        LookInterpolate(PlayerPosition());
        break;
    case StickmanState::DEACTIVE:
    case StickmanState::IDLE:
        break;
    }
}

Routine Stickman::PassTheTime() {
    using Pastimes = std::span<const Pastime>;
    const Pastimes pastimes = idleAnimationType == StickmanIdleAnimationType::PHONE ? Pastimes(PHONE_CALLS)
                                                                                    : Pastimes(CONVERSATIONS);
    // The state is looked at only between pastimes, so a change during a wait takes effect when
    // that wait is over.
    while (state == StickmanState::IDLE) {
        const Pastime pastime = pastimes[Random::Range(0, static_cast<int>(pastimes.size()))];
        Fire(*animator, pastime.cue);
        co_await Seconds(pastime.seconds);
        co_await Seconds(Random::Range(MIN_PAUSE, MAX_PAUSE));
    }
}

Routine Stickman::RunAfterDelay() {
    co_await Seconds(runawayDelay);
    const bool isFirstSide = runawayDirection == RunawayDirection::ANY
                                 ? Tween::RandomBoolean()
                                 : runawayDirection == RunawayDirection::FIRST;
    // The side is set before the trigger, so that the animator already knows it when RUNAWAY
    // fires. FIRST gives true, SECOND false, and ANY a random pick.
    animator->SetBool(static_cast<int>(Cue::RUNAWAY_SIDE), isFirstSide);
    state = StickmanState::RUNAWAY;
    Fire(*animator, Cue::RUNAWAY);
}

void Stickman::PutOnHat(bool isAlienPlace) {
    // Both hats come off first, as the previous background may have called for the other one. A
    // figure without a safety helmet stays bareheaded where the place is not alien.
    spaceHelmet->Disable();
    if (safetyHelmet) {
        safetyHelmet->Disable();
    }
    if (const Ref<StickmanHat>& hat = isAlienPlace ? spaceHelmet : safetyHelmet) {
        hat->Wear(*headTransform);
    }
}

void Stickman::LookInterpolate(Vec3 lookTo) {
    const Vec3 direction = (lookTo - Owner().Position()) * Vec3(1, 0, 1);
    // A target straight above, below or at the figure leaves no direction to face, so the rotation
    // is kept.
    if (!IsNear(direction, Vec3(0))) {
        // At 0.02 seconds a frame the figure covers a tenth of the remaining turn; from 0.2
        // seconds on the clamp makes it the whole turn, never more.
        const float share = Clamp01(TURN_RATE * Time::SmoothDelta());
        Owner().SetRotation(glm::slerp(Owner().Rotation(), LookRotation(direction), share));
    }
}

bool Stickman::IsWithin(float distance, Vec3 point) const {
    // The local position can stand for the world one only because the parent is at the origin. The
    // figure's own height is left out.
    return glm::distance(Owner().LocalPosition() * Vec3(1, 0, 1), point) <= distance;
}

} // namespace game
