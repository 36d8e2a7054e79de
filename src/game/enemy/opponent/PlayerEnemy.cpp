/*
 * Builds the opponent once, rolls it anew for a match, and brings it on and off the stage. Init
 * wires up tweens, weapons, shields, plates and accessories and ends disabled. Prepare turns the
 * given hardness into a skill, then draws the rest in a fixed order, because later draws read
 * earlier ones: damage needs the weapons held, and health needs the armour count. Arrive then
 * shows what was rolled, and Disable puts it away. The player's side of the balance comes from
 * FightTarget, which must be there before Prepare.
 */
#include "game/enemy/opponent/PlayerEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/base/FatalError.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/battle/hud/HealthBar.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/FightTarget.h"
#include "game/enemy/MissionRanges.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/enemy/opponent/PlayerEnemyBackModule.h"
#include "game/enemy/opponent/PlayerEnemyShield.h"
#include "game/enemy/opponent/Wardrobe.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"
#include "game/ui/effects/KnockedOutEffect.h"

namespace game {
namespace {

using enum CustomizationType;

constexpr size_t PLATES = 5;
// Splits the plates by index: 0 to 2 are the upper ones, 3 and 4 the lower ones.
constexpr int UPPER_PLATES_END = 3;
constexpr float VIP_LOOK_CHANCE = 0.07f;
constexpr int ARMOUR_STARTER_LAST = 24;
constexpr int WEAPONS_STARTER_LAST = 23;

// Code defaults of the ranges that skill and hardness blend between.
constexpr Vec2 PREPARE_TIME_TO_BLOCK{0.9f, 0.35f};
// In these pairs x is the value at 0 and y the value at 1, so a skill of 0.5 gives a shortest
// delay of 1 + (0.2 - 1) * 0.5 = 0.6.
constexpr Vec2 DELAY_MIN{1, 0.2f};
constexpr Vec2 DELAY_MAX{1.75f, 1.75f};
constexpr Vec2 AFTER_ATTACK_MIN{0.5f, 0.025f};
constexpr Vec2 AFTER_ATTACK_MAX{1.2f, 0.8f};
constexpr Vec2 DODGING_TIME{0.55f, 0.5f};
constexpr Vec2 AIM_TOTAL_MIN{1, 0.65f};
constexpr Vec2 AIM_TOTAL_MAX{2.75f, 2.75f};
constexpr Vec2 DAMAGE_COEF_MIN{0.8f, 1.1f};
constexpr Vec2 DAMAGE_COEF_MAX{0.9f, 1.4f};
constexpr Vec2 SHIELD_ENERGY_COEF{0.7f, 1.15f};
constexpr Vec2 SHIELD_REDUCE_DAMAGE{0.8f, 0.35f};
constexpr Vec2 BLOCKED_DAMAGE{0.65f, 0.5f};
constexpr float SHIELD_ENERGY_LEAST = 0.5f;

float Blend(Vec2 range, float t) {
    return Lerp(range.x, range.y, t);
}

} // namespace

// The side is the prefix of the field name: "right" looks up rightHand_smr and rightForearmBone.
// The mounts carry the side at the end of their names, so PlayerEnemy::Bind fetches them itself.
void PlayerEnemy::Hand::Bind(Fields& fields, std::string_view side) {
    fields.Required(fmt::format("{}ArmLowerDef_smr", side), lowerArm);
    fields.Required(fmt::format("{}Hand_smr", side), hand);
    fields.Required(fmt::format("{}ForearmBone", side), forearmBone);
    fields.Required(fmt::format("{}HandBone", side), handBone);
}

void PlayerEnemy::Bind(Fields& fields) {
    Enemy::Bind(fields);
    rightHand.Bind(fields, "right");
    leftHand.Bind(fields, "left");
    fields.Required("meleeWeaponParentRight", rightHand.meleeMount);
    fields.Required("meleeWeaponParentLeft", leftHand.meleeMount);
    fields.Required("fireWeaponParentRight", rightHand.fireMount);
    fields.Required("fireWeaponParentLeft", leftHand.fireMount);
    aim.Bind(fields);
    fields.Required("weaponsList", weaponsList);
    fields.Required("weaponFist", weaponFist);
    fields.Required("shields", shields);
    fields.Required("backAccessories", backAccessories);
    fields.Required("faceMaterial", faceMaterial);
    fields.Required("armorTopMaterial", armorTopMaterial);
    fields.Required("armorBottomMaterial", armorBottomMaterial);
    fields.Required("armourColors", armourColors);
    fields.Required("teleportFX", teleportFX);
    // The curve goes straight into the tween, from where teleportEasing() also hands it out.
    fields.Required("appearCurve", tweenAppear.easing);
    fields.Required("dmgClip", dmgClip);

    fields.Required("hardnessPercentLvlHighCurve", hardnessPercentLvlHighCurve);
    fields.Required("skillCoefCurveStarter", skillCurves.starter);
    fields.Required("skillCoefCurveEasy", skillCurves.easy);
    fields.Required("skillCoefCurve", skillCurves.middle);
    fields.Required("skillCoefCurveHard", skillCurves.hard);
    fields.Required("curveWeaponQuantityStarterProbabilities", weaponQuantity.starter);
    fields.Required("curveWeaponQuantityNoobProbabilities", weaponQuantity.noob);
    fields.Required("curveArmorQuantityStarterProbabilities", armorQuantityCurves.starter);
    fields.Required("curveArmorQuantityNoobProbabilities", armorQuantityCurves.noob);
    fields.Required("curveArmorQuantityProProbabilities", armorQuantityCurves.pro);
    // The strong end of the weapon count is the armour's; there is no curve of its own.
    weaponQuantity.pro = armorQuantityCurves.pro;
    fields.Required("curveOutfitNoobProbabilities", outfitCurves.noob);
    fields.Required("curveOutfitProProbabilities", outfitCurves.pro);
    fields.Required("curveBackAccessotyProProbabilities", curveBackAccessotyProProbabilities);
    fields.Required("curveFirstLevelsCustomSkinPercent", curveFirstLevelsCustomSkinPercent);

    fields.Optional("dodgingDefenseTime", dodgingDefenseTime);
    fields.Optional("dodgeReloadTime", dodgeReloadTime);
    fields.Optional("attackPrepareTimeMin", attackPrepareTimeMin);
    fields.Optional("shieldEnergyReduceSpeed", shieldEnergyReduceSpeed);

    // RollArmour picks plates by fixed index and WornPlates cuts its span from them, so any other
    // number would break both.
    fields.Check(bodyParts.size() == PLATES, "the robot wears five plates: three upper, two lower");
    fields.Check(
        !weaponsList.empty() && !shields.empty() && !armourColors.empty() && !backAccessories.empty(),
        "the robot needs weapons, shields, armour colours and back accessories to choose from");
}

void PlayerEnemy::Init() {
    inst = this;
    Owner().SetActive(true);
    Enemy::Init();
    // Parameters are addressed by their position in the enum, so an animator with fewer would
    // leave the last ones pointing at nothing.
    if (animator->ParameterCount() < PARAMETER_COUNT) {
        throw FatalError(Describe() + " needs an animator with twenty parameters");
    }
    // A roll that yields no custom accessory returns place 0, so that place has to mean nothing on
    // the back.
    if (!backAccessories.front()->IsEmpty()) {
        throw FatalError(Describe() + ": the first back accessory must be the bare back");
    }
    aim.Init([this] { OnAimMovement(); }, [this](float /*v*/) { OnAimStep(); });
    // The reload time is a bound field, so it can only be handed to the tweens here, after Bind.
    // Each side has its own tween and flag, and reloads independently of the other.
    tweenReloadDodgeRight.SetTime(dodgeReloadTime);
    tweenReloadDodgeRight.onComplete = [this] { dodgeRightReady = true; };
    tweenReloadDodgeLeft.SetTime(dodgeReloadTime);
    tweenReloadDodgeLeft.onComplete = [this] { dodgeLeftReady = true; };

    for (const Ref<EnemyWeaponAbstract>& weapon : weaponsList) {
        weapon->Init(*this);
        weapon->Disable();
    }
    weaponFist->Init(*this);
    weaponFist->Disable();
    for (const Ref<PlayerEnemyShield>& each : shields) {
        each->Init();
    }
    tweenBlockChecker.looping = Tween::Looping::REPEAT;
    tweenBlockChecker.onRepeat = [this] { CheckBlockEnd(); };
    for (const Ref<EnemyModule>& plate : bodyParts) {
        plate->Init();
    }
    for (const Ref<PlayerEnemyBackModule>& accessory : backAccessories) {
        accessory->Init();
    }
    // Read while the node still has its set-up scale; Arrive later flattens it, and this is the
    // size the tween grows back to.
    scaleStd = Owner().LocalScale();
    // Height stays full while width and depth follow v: at 0.5 the robot is as tall as ever but
    // half as wide and deep.
    tweenAppear.onUpdate = [this](float v) {
        Owner().SetLocalScale(Vec3(0, scaleStd.y, 0) + Vec3(scaleStd.x, 0, scaleStd.z) * v);
    };
    // Comes last, since it touches the plates and animator set up above. No shield or accessory
    // has been chosen yet, which is why Disable tests for them.
    Disable();
}

PlayerEnemy::Look PlayerEnemy::Prepare(float hardnessGiven) {
    const int level = PlayerPrefsController::level;
    // Stored without clamping. The blends below clamp their own copy to 0..1, while the skill,
    // armour and weapon curves receive the value as it is.
    hardnessPercent =
        EffectiveHardness(hardnessGiven, hardnessPercentLvlHighCurve.Evaluate(hardnessGiven), level);
    Owner().SetActive(false);
    skillPercent = skillCurves.Skill(level, hardnessPercent, Random::Value());
    RollTempo();
    // Has to come before RollHealth: it disables every plate, and RollHealth then prepares the
    // worn ones.
    ResetForFight();
    const Look look = RollLook();
    RollArmour();
    RollWeapons();
    RollDamage();
    RollHealth();
    Renderer::RequestWarmUp(Owner());
    return look;
}

// Reactions and pauses follow skill, but the time spent aiming follows hardness, so two opponents
// of equal hardness can aim alike and still differ in how quickly they act.
void PlayerEnemy::RollTempo() {
    const float skill = skillPercent;
    const float hard = Clamp01(hardnessPercent);
    playerPrepareAttackTimeToBlock = Blend(PREPARE_TIME_TO_BLOCK, skill);
    delayBetweenActionsMin = Blend(DELAY_MIN, skill);
    delayBetweenActionsMax = Blend(DELAY_MAX, skill);
    delayAfterAttackMin = Blend(AFTER_ATTACK_MIN, skill);
    delayAfterAttackMax = Blend(AFTER_ATTACK_MAX, skill);
    dodgingTime = Blend(DODGING_TIME, skill);
    aimTimeTotalMin = Blend(AIM_TOTAL_MIN, hard);
    aimTimeTotalMax = Blend(AIM_TOTAL_MAX, hard);
}

// Clears what the last fight left behind, including knockedOut, which Disable leaves set. The
// animator stays off until Arrive.
void PlayerEnemy::ResetForFight() {
    knockedOut = attackStarted = attackPreparing = blocking = dodging = dodgingDefense = false;
    trappedOnRestricted = false;
    dodgeRightReady = dodgeLeftReady = true;
    tweenReloadDodgeRight.Break();
    tweenReloadDodgeLeft.Break();
    animator->SetEnabled(false);
    for (const Ref<EnemyModule>& plate : bodyParts) {
        plate->Disable();
    }
}

PlayerEnemy::Look PlayerEnemy::RollLook() {
    const Wardrobe& wardrobe = *Wardrobe::inst;
    Look look;
    // The rare full VIP set skips the level and hardness draws altogether.
    if (Random::Value() <= VIP_LOOK_CHANCE) {
        isVip = true;
        look = {wardrobe.VipOutfit(COLOR), wardrobe.VipOutfit(FACE), wardrobe.VipOutfit(ATTACH)};
        Dress(look);
        return look;
    }
    const int level = PlayerPrefsController::level;
    const float chance = CustomOutfitChance(curveFirstLevelsCustomSkinPercent, level);
    const float hard = Clamp01(hardnessPercent);
    // Returns a place in a list, with 0 as the plain look when the chance fails. It is called once
    // per item, so a custom face can go with a plain colour.
    const auto roll = [&](const Curve& pro, int count) {
        if (Random::Value() > chance) {
            return 0;
        }
        // One draw feeds both curves, and hardness slides between their answers: with 0.2 from the
        // weak curve, 0.8 from the strong one and hardness 0.5, the position is taken from 0.5.
        const float draw = Random::Value();
        return OutfitPosition(Lerp(outfitCurves.noob.Evaluate(draw), pro.Evaluate(draw), hard), count);
    };
    look.colorID = wardrobe.OutfitAt(COLOR, roll(outfitCurves.pro, wardrobe.CountOf(COLOR)));
    look.faceID = wardrobe.OutfitAt(FACE, roll(outfitCurves.pro, wardrobe.CountOf(FACE)));
    const int accessory = roll(curveBackAccessotyProProbabilities, static_cast<int>(backAccessories.size()));
    look.attachID = accessory;
    // One matching item is enough to count as VIP, even though the full set was not drawn.
    isVip = look.colorID == wardrobe.VipOutfit(COLOR) || look.faceID == wardrobe.VipOutfit(FACE) ||
            look.attachID == wardrobe.VipOutfit(ATTACH);
    Dress(look);
    // Swapped for the wardrobe's id only after Dress, which uses attachID as an index into
    // backAccessories.
    look.attachID = wardrobe.OutfitAt(ATTACH, accessory);
    return look;
}

// Colour and face ids are places in the wardrobe's lists; the attachment is still a place among the
// accessories.
void PlayerEnemy::Dress(const Look& look) {
    const Wardrobe& wardrobe = *Wardrobe::inst;
    const TexturePtr& paint = wardrobe.TextureOf(COLOR, look.colorID);
    // The main and emission maps change together; otherwise the glow would keep the pattern of the
    // previous outfit.
    materials.front()->SetTexture(Material::MAIN_TEXTURE, paint);
    materials.front()->SetTexture(Material::EMISSION_MAP, paint);
    const TexturePtr& face = wardrobe.TextureOf(FACE, look.faceID);
    faceMaterial->SetTexture(Material::MAIN_TEXTURE, face);
    faceMaterial->SetTexture(Material::EMISSION_MAP, face);
    backAccessoryCurr = backAccessories.at(look.attachID);
    for (const Ref<PlayerEnemyBackModule>& accessory : backAccessories) {
        if (accessory != backAccessoryCurr) {
            accessory->Deactivate();
        }
    }
    backAccessoryCurr->Activate();
}

void PlayerEnemy::RollArmour() {
    const float share = armorQuantityCurves.Share(PlayerPrefsController::level, ARMOUR_STARTER_LAST,
                                                  hardnessPercent, Random::Value());
    // Picks a colour per call, so the upper and lower armour may differ. It relies on the integer
    // Range leaving out its upper end: three colours give indices 0 to 2.
    const auto paint = [this](Material& material) {
        material.SetColor(armourColors.at(Random::Range(0, static_cast<int>(armourColors.size()))));
    };
    switch (CountOfTwo(share)) {
    case 2:
        armorQuantity = 2;
        armorModuleIdFrom = 0;
        armorModuleIdTo = PLATES;
        paint(*armorTopMaterial);
        paint(*armorBottomMaterial);
        break;
    case 1:
        armorQuantity = 1;
        // With a single set, a coin toss decides between the upper and the lower plates.
        if (Tween::RandomBoolean()) {
            armorModuleIdFrom = 0;
            armorModuleIdTo = UPPER_PLATES_END;
            paint(*armorTopMaterial);
        } else {
            armorModuleIdFrom = UPPER_PLATES_END;
            armorModuleIdTo = PLATES;
            paint(*armorBottomMaterial);
        }
        break;
    case 0:
        armorQuantity = armorModuleIdFrom = armorModuleIdTo = 0;
        break;
    default:
        break;
    }
}

// The range is half open: lower armour has from 3 and to 5, which gives plates 3 and 4. Without
// armour both are 0 and the span is empty, so loops over it do nothing. The span looks into
// bodyParts and owns nothing.
std::span<const Ref<EnemyModule>> PlayerEnemy::WornPlates() const {
    return std::span(bodyParts).subspan(armorModuleIdFrom, armorModuleIdTo - armorModuleIdFrom);
}

void PlayerEnemy::RollWeapons() {
    const float share = weaponQuantity.Share(PlayerPrefsController::level, WEAPONS_STARTER_LAST,
                                             hardnessPercent, Random::Value());
    const int count = CountOfTwo(share);
    if (count < 0 || count > 2) {
        return;
    }
    // Both hands are emptied first because some of the cases below fill only the right one.
    weaponCurrRight = weaponCurrLeft = nullptr;
    // A lone fist goes in the right hand and the left stays null; RollDamage recognises the
    // unarmed robot by exactly this.
    if (count == 0) {
        Arm(*weaponFist, true);
        return;
    }
    // Safe to dereference, as GetWeapon falls back on the fist when nothing can be drawn.
    EnemyWeaponAbstract& first = *GetWeapon(nullptr);
    // A big sword occupies the right hand alone, even if two weapons were rolled, and the left
    // remains null.
    if (first.weaponType() == PlayerEnemyWeaponType::BIG_SWORD) {
        Arm(first, true);
    } else if (count == 2) {
        Arm(first, true);
        Arm(*GetWeapon(&first), false);
    } else {
        // A single weapon lands in either hand, with the fist in the other.
        const bool left = Tween::RandomBoolean();
        Arm(first, !left);
        Arm(*weaponFist, left);
    }
}

void PlayerEnemy::Arm(EnemyWeaponAbstract& weapon, bool right) {
    const Hand& hand = HandOf(right);
    // Firearms and melee weapons hang from different mounts of the same hand.
    weapon.ParentTo(IsFireWeapon(weapon.weaponType()) ? *hand.fireMount : *hand.meleeMount);
    (right ? weaponCurrRight : weaponCurrLeft) = &weapon;
}

// With nothing that may be drawn, the fist.
EnemyWeaponAbstract* PlayerEnemy::GetWeapon(const EnemyWeaponAbstract* notAs) const {
    std::vector<PlayerEnemyWeaponType> kinds;
    int excluded = -1;
    // The kinds keep the order of weaponsList, so the index that PickWeapon returns can be used on
    // that list directly.
    for (const Ref<EnemyWeaponAbstract>& weapon : weaponsList) {
        if (weapon == notAs) {
            excluded = static_cast<int>(kinds.size());
        }
        kinds.push_back(weapon->weaponType());
    }
    const int start = Random::Range(0, static_cast<int>(kinds.size()));
    // One that is not on the list still counts as drawn, so that the big sword is left out.
    const int notAsIndex = !notAs ? -1 : excluded >= 0 ? excluded : static_cast<int>(kinds.size());
    const int picked = PickWeapon(kinds, start, notAsIndex);
    return picked < 0 ? weaponFist.Get() : weaponsList.at(picked).Get();
}

// Lists the right hand before the left and skips an empty one, so callers need no null checks.
std::vector<EnemyWeaponAbstract*> PlayerEnemy::HandWeapons() const {
    std::vector<EnemyWeaponAbstract*> held;
    for (EnemyWeaponAbstract* weapon : {weaponCurrRight.Get(), weaponCurrLeft.Get()}) {
        if (weapon) {
            held.push_back(weapon);
        }
    }
    return held;
}

void PlayerEnemy::RollDamage() {
    const float hard = Clamp01(hardnessPercent);
    // Both ends rise with hardness: at 0 the factor lies between 0.8 and 0.9, at 0.5 between 0.95
    // and 1.15, at 1 between 1.1 and 1.4.
    damageCoef = Random::Range(Blend(DAMAGE_COEF_MIN, hard), Blend(DAMAGE_COEF_MAX, hard));
    const FightTarget& player = *FightTarget::inst;
    const float oneStrike = player.GetOneStrikeDamage();
    float held = 0;
    for (const EnemyWeaponAbstract* weapon : HandWeapons()) {
        held += weapon->Damage();
    }
    RollShield();
    // At hardness 0.5 the draw lies between 0.3 and 0.7, which blends to something between 0.665
    // and 0.485. A harder opponent gets a lower value.
    shieldReduceDamagePercent =
        Blend(SHIELD_REDUCE_DAMAGE, Clamp01(Random::Range(0.6f * hard, 0.6f * hard + 0.4f)));
    blockedDamageMultiplier = Blend(BLOCKED_DAMAGE, hard);

    // True only when no weapon was rolled; a fist beside a weapon leaves the left hand filled.
    const bool bareFist = weaponCurrRight == weaponFist && !weaponCurrLeft;
    const float target =
        TargetDamage(oneStrike, damageCoef, player.healthMax() + player.armorDefense(), bareFist);
    const float reload = Random::Range(0.5f * hard, 0.8f * hard + 0.2f);
    // Every held weapon gets the same ratio, so their proportions stay. With a target of 12 and
    // weapons of 3 and 5, the sum is 8 and the ratio 1.5.
    for (EnemyWeaponAbstract* weapon : HandWeapons()) {
        weapon->SetDamageReload(target / held, reload);
    }
}

void PlayerEnemy::RollShield() {
    const float hard = Clamp01(hardnessPercent);
    shieldCurr = shields.at(Random::Range(0, static_cast<int>(shields.size())));
    shieldCurr->Enable();
    const float share = Clamp01(Random::Range(0.5f * hard, 0.6f * hard + 0.4f));
    const FightTarget& player = *FightTarget::inst;
    // Without a shield of its own the player meets a shield of the league's average.
    const float playerEnergy = player.getShieldEnergy() < 0 ? 0.5f * hard + 0.5f : player.getShieldEnergy();
    // Measured against the player's own shield, with a floor for weak ones: energy 0.6 at the
    // lowest coefficient 0.7 gives 0.42, which is raised to 0.5.
    shieldEnergyFull = std::max(Blend(SHIELD_ENERGY_COEF, share) * playerEnergy, SHIELD_ENERGY_LEAST);
    shieldEnergyCurr = shieldEnergyFull;
    shieldRegenerationSpeed = player.getShieldRegenerationSpeed();
}

void PlayerEnemy::RollHealth() {
    const int level = PlayerPrefsController::level;
    // The armour count shapes the health range, so RollArmour must have run.
    const HealthRoll range(Clamp01(hardnessPercent), armorQuantity);
    const float roll = Clamp01(Random::Range(range.lo, range.hi));
    healthTotal = currLevelHealthMultiplier = OpponentHealth(
        level, MissionRanges::ForLevel(level).easy.min, roll, range, armorQuantity,
        FightTarget::inst->GetOneStrikeDamage(), [](float a, float b) { return Random::Range(a, b); });
    health = healthTotal;
    // Plates are prepared from the finished total, and only the worn ones; the rest stay disabled
    // from ResetForFight.
    for (const Ref<EnemyModule>& plate : WornPlates()) {
        plate->Prepare(healthTotal, false, false);
    }
}

void PlayerEnemy::Arrive() {
    Owner().SetActive(true);
    animator->SetEnabled(true);
    // Flattened before the tween starts, so that the robot does not show at full size first.
    Owner().SetLocalScale(Vec3(0, scaleStd.y, 0));
    tweenAppear.Start();
    teleportFX->Play();
    SoundPlayer::inst()->PlayTeleport(1);
    if (weaponCurrRight) {
        weaponCurrRight->Enable(true);
    }
    if (weaponCurrLeft) {
        weaponCurrLeft->Enable(false);
    }
    // Testing the right hand is enough, since RollWeapons never puts a big sword in the left.
    const bool bigSword =
        weaponCurrRight && weaponCurrRight->weaponType() == PlayerEnemyWeaponType::BIG_SWORD;
    SetAnimationLayer(bigSword ? 1 : 0);
    StartRoutine(TauntCoroutine());
}

void PlayerEnemy::ShowHealthBar() const {
    HealthBar::inst->ShowUp(true, healthBarAnchor.target, healthBarAnchor.offset,
                            getHealthTotal() * HealthBar::POINTS, getHealthPercent(), isVip, false);
}

void PlayerEnemy::OnPlayerDefeated() {
    OnLevelLost();
    for (EnemyWeaponAbstract* weapon : HandWeapons()) {
        weapon->OnGameover();
    }
}

// Also runs at the end of Init, before anything was rolled. The shield and accessory are let go
// here, while the weapon pointers stay until the next RollWeapons replaces them.
void PlayerEnemy::Disable() {
    Enemy::Disable();
    animator->SetEnabled(false);
    attackPreparing = dodging = dodgingDefense = false;
    tweenBlockChecker.Break();
    for (EnemyWeaponAbstract* weapon : HandWeapons()) {
        weapon->Disable();
    }
    if (shieldCurr) {
        shieldCurr->Disable();
        shieldCurr = nullptr;
    }
    if (backAccessoryCurr) {
        backAccessoryCurr->Deactivate();
        backAccessoryCurr = nullptr;
    }
    for (const Ref<EnemyModule>& plate : bodyParts) {
        plate->Disable();
    }
    if (knockedOut && KnockedOutEffect::inst) {
        KnockedOutEffect::inst->Stop();
    }
}

// Leaves the aimed plate lit and dims the other worn ones; with null, all of them are dimmed.
void PlayerEnemy::UnHighlight(EnemyModule* aimedModule) {
    for (const Ref<EnemyModule>& plate : WornPlates()) {
        if (plate != aimedModule) {
            plate->UnHighlight();
        }
    }
}

void PlayerEnemy::SetHandVisible(bool right, bool visible) {
    HandOf(right).hand->SetEnabled(visible);
}

void PlayerEnemy::SetArmLowerVisible(bool right, bool visible) {
    HandOf(right).lowerArm->SetEnabled(visible);
}

void PlayerEnemy::OverrideHandScale(bool handRight, bool overrideScale, Vec3 scale) {
    Hand& hand = HandOf(handRight);
    hand.overrideHandScale = overrideScale;
    // Ending the override only stops LateUpdate from rewriting the scale; the bone keeps its last
    // one here, whereas OverrideForearmScale sets its bone back to 1.
    if (overrideScale) {
        hand.handScale = scale;
        hand.handBone->SetLocalScale(scale);
    }
}

void PlayerEnemy::OverrideForearmScale(bool handRight, bool overrideScale, Vec3 scale) {
    Hand& hand = HandOf(handRight);
    hand.overrideForearmScale = overrideScale;
    hand.forearmScale = scale;
    hand.forearmBone->SetLocalScale(overrideScale ? scale : Vec3(1));
}

// Overridden scales are written again on each call, so a scale set on these bones in between does
// not last.
void PlayerEnemy::LateUpdate() {
    aim.Apply();
    for (const Hand* hand : {&rightHand, &leftHand}) {
        if (hand->overrideHandScale) {
            hand->handBone->SetLocalScale(hand->handScale);
        }
        if (hand->overrideForearmScale) {
            hand->forearmBone->SetLocalScale(hand->forearmScale);
        }
    }
}

} // namespace game
