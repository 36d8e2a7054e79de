/*
 * Adds two turning rings of stones to VersatileEnemy. A stone is weapon and body part at once: it
 * flies in the volley, strengthens the spin while in play, and leaves play when its part is
 * tossed. The spin deals its damage in portions during the wind-up, so Land passes over it.
 * ringPace scales the turning of both rings: Prepare sets it to 0, the whirl raises it, and
 * CalmRings returns it to 1.
 */
#include "game/roster/AngryAlienBlink.h"

#include "game/core/tween/Shaker.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/weapons/EnemyProjectile.h"
#include "game/roster/AlienBlinkStone.h"
#include "game/ui/effects/BlessRays.h"

namespace game {
namespace {

constexpr const char* SPIN = "hard";
constexpr const char* VOLLEY = "projectile";

constexpr float SECOND_SHOT_DELAY = 0.2f;
constexpr float STONE_INTERVAL = 0.1f;
constexpr float STONE_DAMAGE = 0.08f;
constexpr float STONE_LEAST_SHARE = 0.5f;
constexpr float STONES_SHARE_OF_SPIN = 0.6667f;
constexpr float FASTEST_RING_PACE = 9;
constexpr float TEASES_AFTER_ARRIVING = 1.3833333f;
constexpr float ROOT_DRIFT_KEPT = 0.9f; // Of the animated root's offset, times the frame's length.

EnemyModule* PartOf(const AlienBlinkStone& stone) {
    return stone.Owner().GetInChildren<EnemyModule>(Search::INCLUDE_INACTIVE);
}

float GetRandomizedStonesParentRotSpeed() {
    const float speed = Random::Range(30.0f, 55.0f);
    // The sign is drawn apart from the speed, so a ring can go either way but not slower than 30.
    return Tween::RandomBoolean() ? speed : -speed;
}

} // namespace

void AngryAlienBlink::Bind(Fields& fields) {
    VersatileEnemy::Bind(fields);
    fields.Required("animatorTransform", animatorTransform);
    fields.Required("stonesParentUp", rings[0].node);
    fields.Required("stonesParentDown", rings[1].node);
    fields.Required("stones", stones);
    fields.Required("secondShot", secondShot);
    fields.Required("spinAttackTimes", spinAttackTimes);
    fields.Required("curveStonesSpinSpeed", tweenRingsWhirl.easing);

    const auto isBodyPart = [this](const Ref<AlienBlinkStone>& stone) {
        // InitStone and KnockOut use a stone's part without a check, so its presence among the
        // body parts is made sure of here.
        return std::ranges::count(bodyParts, PartOf(*stone), &Ref<EnemyModule>::Get) == 1;
    };
    fields.Check(!stones.empty() && std::ranges::all_of(stones, isBodyPart), "each stone holds a body part");
    fields.Check(HasRow(VOLLEY), "the alien needs a 'projectile'");
}

void AngryAlienBlink::Init() {
    VersatileEnemy::Init();
    for (const Ref<AlienBlinkStone>& stone : stones) {
        InitStone(*stone);
    }
    secondShot->Init([this] { Inflict(Row(VOLLEY)); }, Row(VOLLEY).flyTime);
    for (const float time : spinAttackTimes) {
        // Events are placed by their share of the wind-up: a hit at 0.6 seconds of a 1.2 second
        // wind-up sits at 0.5. They hang on the tween that other strikes use too, which is why
        // CheckStrikeSpinPartial tests isSpinning.
        tweenStrikeItself.tweenEvents.emplace_back([this] { CheckStrikeSpinPartial(); },
                                                   time / Row(SPIN).windUp);
    }
    // The whirl lasts exactly as long as the wind-up, so the rings speed up along with the hits.
    tweenRingsWhirl.SetTime(Row(SPIN).windUp);
    tweenRingsWhirl.onUpdate = [this](float v) { ringPace = Lerp(1.0f, FASTEST_RING_PACE, v); };
}

void AngryAlienBlink::InitStone(AlienBlinkStone& stone) {
    stone.Init([this] { InflictDamageToThePlayer(STONE_DAMAGE, DamageType::PROJECTILE, STONE_LEAST_SHARE); });
    auto& onTossed = PartOf(stone)->onTossed;
    // The handler already in place is wrapped, not replaced, so the loss is still counted. This
    // must run once per stone, or the wrappers would nest.
    onTossed = [&stone, countAsLost = onTossed] {
        countAsLost();
        stone.Disable();
    };
}

void AngryAlienBlink::Prepare(const FightSetup& setup) {
    VersatileEnemy::Prepare(setup);
    for (const Ref<AlienBlinkStone>& stone : stones) {
        stone->Prepare();
    }
    // The stones are there before the alien, and do not follow it down. They stay still until it comes, where
    // its body will stand and at the size it is drawn.
    tweenRingsStart.Break();
    tweenRingsWhirl.Break();
    ringPace = 0;
    const TransformValues drawn = shaker ? TransformValues(shaker->Owner()) : TransformValues();
    for (Ring& ring : rings) {
        ring.cruisingSpeed = GetRandomizedStonesParentRotSpeed();
        // OnActivate later hands the rings back to the alien.
        ring.node->SetParent(&EnemyController::inst->Owner());
        drawn.ApplyTo(*ring.node);
    }
}

void AngryAlienBlink::Arrive() {
    VersatileEnemy::Arrive();
    animatorTransform->SetLocalPosition(Vec3(0));
    animatorTransform->SetLocalAngles({});
    StartRoutine(TeaseLater());
    BlessRays::inst->Play();
    tweenRingsWhirl.Break();
    tweenRingsStart.Start();
}

Routine AngryAlienBlink::TeaseLater() {
    co_await Seconds(TEASES_AFTER_ARRIVING);
    Tease();
}

void AngryAlienBlink::OnActivate() {
    VersatileEnemy::OnActivate();
    for (const Ring& ring : rings) {
        ring.node->SetParent(&Owner());
    }
}

void AngryAlienBlink::Disable() {
    VersatileEnemy::Disable();
    for (const Ref<AlienBlinkStone>& stone : stones) {
        stone->Disable();
    }
}

// Counted afresh on each call, so a stone that is tossed away weakens the spin from its next hit
// on.
int AngryAlienBlink::stonesCount() const {
    return static_cast<int>(
        std::ranges::count_if(stones, [](const Ref<AlienBlinkStone>& stone) { return stone->IsInPlay(); }));
}

void AngryAlienBlink::Update() {
    animatorTransform->SetLocalPosition(animatorTransform->LocalPosition() * ROOT_DRIFT_KEPT * Time::Delta());
    if (stonesCount() == 0) {
        return;
    }
    for (const Ring& ring : rings) {
        // A ring cruising at 40 degrees a second makes 360 at the top pace of 9, a full turn each
        // second.
        const Vec3 turn = UP_AXIS * ring.cruisingSpeed * ringPace * Time::Delta();
        ring.node->SetLocalAngles(ring.node->LocalAngles() + turn);
    }
}

void AngryAlienBlink::StartStrike(const StrikeRow& row) {
    // Rows are told apart by address, so the caller must pass the stored row and not a copy. The
    // flag is set before the base starts the strike, because the hits of the wind-up depend on it.
    isSpinning = &row == &Row(SPIN);
    if (isSpinning) {
        tweenRingsWhirl.Start();
    }
    VersatileEnemy::StartStrike(row);
}

void AngryAlienBlink::CheckStrikeSpinPartial() {
    if (!isSpinning) {
        return;
    }
    const StrikeRow& spin = Row(SPIN);
    const float partial = spin.damage / static_cast<float>(spinAttackTimes.size());
    const float stonesLeft = static_cast<float>(stonesCount()) / static_cast<float>(stones.size());
    // A third of each portion is certain and the rest shrinks with the stones. With damage 0.3
    // over three hits a portion is 0.1: all stones left give about 0.1, half of them 0.067, and
    // none 0.033.
    InflictDamageToThePlayer(partial / 3 + partial * STONES_SHARE_OF_SPIN * stonesLeft,
                             DamageType::ENEMY_PLAYER, spin.leastShare);
}

void AngryAlienBlink::Land(const StrikeRow& row) {
    if (isSpinning) {
        return; // Its hits were dealt on the way.
    }
    VersatileEnemy::Land(row);
    if (&row == &Row(VOLLEY)) {
        secondShot->Shoot(SECOND_SHOT_DELAY);
        for (size_t i = 0; i < stones.size(); ++i) {
            // The delay follows the index, so the stones leave at 0, 0.1, 0.2 seconds and so on. A
            // stone out of play ignores the call, and its turn passes as a gap.
            stones[i]->Shoot(static_cast<float>(i) * STONE_INTERVAL);
        }
    }
}

void AngryAlienBlink::Flinch() {
    VersatileEnemy::Flinch();
    CalmRings();
}

void AngryAlienBlink::CalmRings() {
    tweenRingsWhirl.Break();
    // A broken whirl can leave the pace part way up, so it is set back by hand.
    ringPace = 1;
}

void AngryAlienBlink::KnockOut() {
    VersatileEnemy::KnockOut();
    CalmRings();
    for (const Ref<AlienBlinkStone>& stone : stones) {
        // Stones tossed earlier in the fight have already left play, and must not be tossed a
        // second time.
        if (stone->IsInPlay()) {
            PartOf(*stone)->TossAway(false);
        }
    }
}

} // namespace game
