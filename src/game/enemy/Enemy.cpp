/*
 * Reads an enemy from content, fits its strength to a level and to the player, and switches it on
 * and off around a fight. Init wires the two timers that drive it: one repeats and calls Action,
 * the other runs once per strike and calls StrikeItself. Prepare works out the health and damage
 * multipliers while the node is off, Arrive shows the body, and OnActivate starts the loop.
 * Disable ends what is still running, and the next Prepare sets health and the knock-out mark
 * afresh.
 */
#include "game/enemy/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/hud/HealthBar.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/core/tween/Shaker.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/EnemyScaling.h"
#include "game/enemy/LandingFX.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace game {

void Enemy::Bind(Fields& fields) {
    fields.Required("id", identity);
    fields.Optional("enemyType", kind);
    fields.Optional("enemyName", name);
    fields.Optional("enemySprite", portrait);
    own.Bind(fields);
    fields.Optional("alteredVersion", alteredVersion);

    fields.Optional("animator", animator);
    fields.Optional("shaker", shaker);
    fields.Optional("materials", materials);
    fields.Optional("bodyParts", bodyParts);
    fields.Optional("weapon", weapon);
    // Set before the optional read, so that a colour in the content replaces the resting one and
    // not the other way round.
    emissionColorStd = EnemyModule::RESTING_EMISSION;
    fields.Optional("emissionColorStd", emissionColorStd);

    fields.Required("healthBarTargetTransform", healthBarAnchor.target);
    fields.Optional("healthBarTargetOffset", healthBarAnchor.offset);
    fields.Optional("stunnedEffectTargetTransform", stunnedEffectAnchor.target);
    fields.Optional("stunnedEffectTargetOffset", stunnedEffectAnchor.offset);
    fields.Optional("auraBoneTransform", auraBoneTransform);
    fields.Optional("auraTransformValues", auraTransformValues);

    fields.Optional("landingTime", landingTime);
    fields.Optional("startDelayBeforeBehave", startDelayBeforeBehave);
    fields.Optional("stunnedTime", stunnedTime);
    fields.Optional("delayBeforeStunnedFX", delayBeforeStunnedFX);
    fields.Optional("knockOutTime", knockOutTime);
    fields.Optional("levelCompleteDelay", completeDelay);

    // Prepare touches the materials only when `own.texture` is set, so an altered texture by
    // itself would not be shown.
    fields.Check(!alteredVersion || !alteredVersion->texture || own.texture,
                 "an altered texture needs a normal one to go back to");
}

void Enemy::Init() {
    GrowPartsToTheirShownSize();
    // Each pass of this tween is one wait of the loop. Action sets the length of the next pass
    // before it returns.
    tweenBehaviour.looping = Tween::Looping::REPEAT;
    tweenBehaviour.onRepeat = [this] { Action(); };
    tweenStrikeItself.onComplete = [this] { StrikeItself(); };
    SetEmission(emissionColorStd);
    if (weapon) {
        weapon->Init(*this);
    }
}

// A body may be drawn smaller, or stand further back, to frame it whole. Its breakable parts then grow to
// look as large to the aim as at its full size and usual place, so they are as easy to hit; the body behind
// them shrinks with the drawing, and so stays behind them. The player stands at the origin.
void Enemy::GrowPartsToTheirShownSize() {
    if (!shaker) {
        return;
    }
    Node& drawn = shaker->Owner();
    const auto away = [](const Node& node) {
        return glm::length(Vec2(node.Position().x, node.Position().z));
    };
    const float usual = away(Owner());
    // Drawn at scale 0.8 and 5 away in place of 4, a body looks 0.8 * 4 / 5 = 0.64 of its size,
    // and its parts' colliders grow by 1 / 0.64, about 1.56. An enemy placed at the origin has no
    // usual distance to compare, so only its scale counts.
    const float shrink = drawn.LocalScale().x * (usual > 0 ? usual / away(drawn) : 1);
    if (shrink == 1) {
        return;
    }
    // Inactive nodes are searched too, so that a part hidden for now has the right size once it is
    // shown.
    for (Collider* collider : drawn.GetAllInChildren<Collider>(Search::INCLUDE_INACTIVE)) {
        if (collider->Owner().Get<EnemyModuleTrigger>() || collider->Owner().Get<EnemyModule>()) {
            collider->Grow(1 / shrink);
        }
    }
}

void Enemy::Prepare(const FightSetup& setup) {
    Owner().SetActive(false);
    // Comes before the weakening below, which multiplies the health total that this sets.
    ScaleToLevel(setup);
    altered = setup.altered && alteredVersion;
    if (setup.isWeaken) {
        // It has more to lose, but arrives with half of it gone.
        currLevelHealthMultiplier = getHealthTotal() * Random::Range(1.5f, 1.7f) / own.healthTotal;
    }
    health = getHealthTotal() * (setup.isWeaken ? 0.5f : 1);
    knockedOut = false;
    trappedOnRestricted = false;
    damageTypeList.Clear();

    if (own.texture && !materials.empty()) {
        // Falls back to the normal texture, which also takes off an altered one left from an
        // earlier fight.
        const TexturePtr& texture = Variant().texture ? Variant().texture : own.texture;
        materials.front()->SetTexture(Material::MAIN_TEXTURE, texture);
        materials.front()->SetTexture(Material::EMISSION_MAP, texture);
    }
    if (Variant().useWeapon && weapon) {
        weapon->Enable(true);
    }
    Renderer::RequestWarmUp(Owner());
}

void Enemy::ScaleToLevel(const FightSetup& setup) {
    const PlayerStrength player = PlayerStrength::Current();
    // Depends on the levels and not on `kind`. It brings the angry circle, the gong and the
    // shorter waits.
    bossEnemy = IsBossLevel(setup.level, player.level);

    currLevelHealthMultiplier = HealthMultiplierForLevel(setup.level);
    const float mostHealth =
        player.oneStrikeDamage * GetPlayerOneStrikeMultiplierMaxForHardType(setup.missionHardType);
    // The cap can only lower health. If a strike of the player does 10 and the draw is 3, the most
    // is 30; an enemy with 20 of its own then gets a multiplier of 1.5.
    if (player.CapsEnemies() && getHealthTotal() > mostHealth) {
        currLevelHealthMultiplier = mostHealth / own.healthTotal;
    }
    currLevelDamageMultiplier =
        CapDamageMultiplier(DamageMultiplierForLevel(setup.level), TypicalHitShare(),
                            GetHalfDamageMaxForHardType(setup.missionHardType), player);
}

// A draw from the range of that difficulty.
float Enemy::DrawFor(MissionHardType missionHardType, const std::array<Vec2, 3>& ranges) {
    // The difficulty's number is the index, so the three ranges must stand in the order of
    // MissionHardType. `at` throws for a value beyond them.
    const Vec2 range = ranges.at(static_cast<size_t>(missionHardType));
    return Random::Range(range.x, range.y);
}

float Enemy::GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType) const {
    return DrawFor(missionHardType, {{{2.7f, 3.1f}, {4, 4.4f}, {5, 5.5f}}});
}

float Enemy::GetHalfDamageMaxForHardType(MissionHardType missionHardType) const {
    return DrawFor(missionHardType, {{{0.29f, 0.32f}, {0.4f, 0.44f}, {0.5f, 0.55f}}});
}

// The draw is passed as a function, so it is made only when the estimate asks for it. It is
// separate from the draw in ScaleToLevel, so a capped estimate and the fight itself can differ a
// little. `level` is a reference, which the estimate may change.
float Enemy::GetHealthTotalForLevel(int& level, MissionHardType missionHardType, bool isWeaken) const {
    return EstimateHealth(level, isWeaken, own.healthTotal, PlayerStrength::Current(),
                          [&] { return GetPlayerOneStrikeMultiplierMaxForHardType(missionHardType); });
}

float Enemy::GetAverageDamageForLevel(int& level, MissionHardType missionHardType, bool isWeaken) const {
    return EstimateDamage(level, isWeaken, TypicalHitShare(), PlayerStrength::Current(),
                          [&] { return GetHalfDamageMaxForHardType(missionHardType); });
}

// The node goes on before the routine starts, because routines end with their node. The aura waits
// for neither the landing nor OnActivate.
void Enemy::Arrive() {
    Owner().SetActive(true);
    StartRoutine(ArriveCoroutine());
    if (bossEnemy) {
        EnemyAuras::inst->PlayBossAura(auraBoneTransform);
    }
}

Routine Enemy::ArriveCoroutine() {
    co_await Seconds(landingTime);
    ShakeGround();
    SoundPlayer::inst()->PlayEnemyLanding();
}

void Enemy::ShakeGround() {
    MainCamera::inst->EnableShaking(1, true, -1);
    LandingFX::inst->Play();
    VibrationUnit::Vibrate(12);
}

void Enemy::OnActivate() {
    ShowHealthBar();
    // A revive activates the enemy again, with its loop still running.
    if (!std::exchange(behave, true)) {
        StartRoutine(StartBehaving());
    }
}

// The total is turned into the bar's points, while the health left goes in as a share of the
// total.
void Enemy::ShowHealthBar() const {
    HealthBar::inst->ShowUp(false, healthBarAnchor.target, healthBarAnchor.offset,
                            getHealthTotal() * HealthBar::POINTS, getHealthPercent(), false,
                            kind == EnemyType::BOSS);
}

void Enemy::OnLevelLost() {
    StopBehaviour();
}

void Enemy::Disable() {
    Owner().SetActive(false);
    // Lifts a ban left from this fight, which would otherwise keep the loop skipping its turns in
    // the next one. The restrictions after an attack or a punch are cleared later, by
    // StartBehaving.
    SetAllowBehaviour(true);
    StopBehaviour();
    // StopBehaviour ends only the loop, so a strike still winding up has to be broken here.
    tweenStrikeItself.Break();
    // The routines that would have cleared these have just ended with the node.
    attackStarted = blocking = stunned = false;
    if (weapon) {
        weapon->Disable();
    }
}

void Enemy::Trigger(std::string_view parameter) {
    if (!parameter.empty()) {
        animator->SetTrigger(animator->Parameter(parameter));
    }
}

void Enemy::SetFlag(std::string_view parameter, bool value) {
    if (!parameter.empty()) {
        animator->SetBool(animator->Parameter(parameter), value);
    }
}

void Enemy::SetEmission(Color color) {
    for (const Ref<Material>& material : materials) {
        material->SetColor(Material::EMISSION_COLOR, color);
    }
}

void Enemy::LoadTimesUsed() {
    PlayerPrefsController::EnemyTimesUsed_sync(id(), timesUsed, true);
}

void Enemy::CountUse() {
    // Counted before the sync, so that the number passed on includes this use.
    ++timesUsed;
    PlayerPrefsController::EnemyTimesUsed_sync(id(), timesUsed, false);
}

} // namespace game
