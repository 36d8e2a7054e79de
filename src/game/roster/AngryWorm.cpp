#include "game/roster/AngryWorm.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/Shaker.h"
#include "game/enemy/modules/EnemyModule.h"

namespace game {
namespace {

constexpr float ARRIVAL_RUSTLE = 2;
constexpr float BURROW_RUSTLE = 1;
constexpr float DRAG_RUSTLE = 2;
constexpr float DRAG_FORCE = 0.3f;
constexpr float DRAG_NOISE_INTERVAL = 0.5f;
constexpr float DRAG_VOLUME = 0.8f;
constexpr float TURN_PER_DEPTH = 25; // Degrees for each unit that the worm goes towards the player or away.
constexpr size_t PARTS = 6;

} // namespace

void AngryWorm::Bind(Fields& fields) {
    RosterEnemy::Bind(fields);
    fields.Required("nestTransform", nestTransform);
    fields.Required("nestBushShaker", nestBushShaker);
    fields.Required("dirtParticles", dirtParticles);
    fields.Required("dirtClips", dirtClips);
    fields.Required("digOut", digOut);
    fields.Optional("burrowTime", burrowTime);
    fields.Check(!dirtClips.empty(), "the nest needs the sounds of its dirt");
    fields.Check(bodyParts.size() >= PARTS, "the worm needs six body parts");
}

void AngryWorm::Init() {
    // Under a turned parent a position written and read back differs in its last bits, so the nest
    // would turn a hair and rustle every half second for ever. It stands in the world itself.
    nestTransform->SetParent(nullptr);
    RosterEnemy::Init();
}

void AngryWorm::Prepare(const FightSetup& setup) {
    RosterEnemy::Prepare(setup);
    activeOnScene = true;
    nestTransform->SetActive(true);
}

void AngryWorm::Arrive() {
    RosterEnemy::Arrive();
    ShakeBushes(ARRIVAL_RUSTLE);
}

void AngryWorm::Disable() {
    RosterEnemy::Disable();
    activeOnScene = false;
    nestTransform->SetActive(false);
    nestTransform->SetPosition(Owner().Position());
}

bool AngryWorm::StartBlocking() {
    RosterEnemy::StartBlocking();
    ShakeBushes(BURROW_RUSTLE);
    StartRoutine(DigOutLater());
    return true;
}

Routine AngryWorm::DigOutLater() {
    co_await Seconds(burrowTime);
    ShakeBushes(BURROW_RUSTLE);
    digOut.Play();
}

void AngryWorm::ShakeBushes(float seconds) {
    nestBushShaker->Shake(1, seconds);
}

void AngryWorm::Update() {
    if (!activeOnScene) {
        return;
    }
    const Vec3 worm = Owner().Position();
    const float turn = (worm.z - nestTransform->Position().z) * TURN_PER_DEPTH;
    if (turn != 0 && Tween::AllowLimitedAction(lastTimeShakedOnMove, DRAG_NOISE_INTERVAL)) {
        nestBushShaker->Shake(DRAG_FORCE, DRAG_RUSTLE);
        dirtParticles->Play();
        const int pick = Random::Range(0, static_cast<int>(dirtClips.size()));
        SoundPlayer::inst()->PlaySoundFX(dirtClips[pick], DRAG_VOLUME, 0, 1);
    }
    nestTransform->SetPosition({worm.x, 0, worm.z});
    nestTransform->SetLocalAngles(nestTransform->LocalAngles() + Vec3(0, turn, 0));
}

} // namespace game
