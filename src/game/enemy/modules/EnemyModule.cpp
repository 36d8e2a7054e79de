/*
 * Keeps the health, look and loss of a body part, either a single one or a whole made of pieces.
 * Init wires the part once, Prepare readies it for a fight, and Disable puts it away. A hit passes
 * through HitHighlighted to Crumble, which sheds pieces as health falls, and to Break when none is
 * left. The whole owns the triggers, the highlight and the outline colour, and its pieces follow
 * it. A reloadable part starts a delayed tween when tossed, which leads through Regrow back to
 * Prepare.
 */
#include "game/enemy/modules/EnemyModule.h"

#include "engine/base/FatalError.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/battle/currency/CoreItemsController.h"
#include "game/battle/hud/Scope.h"
#include "game/core/GameLoop.h"
#include "game/core/Shuffle.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/modules/EnemyModuleTossed.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace game {
namespace {

constexpr Color BLINK_RED{2, 0, 0, 2};
constexpr float HIT_BLINK_TIME = 0.8f;
constexpr float LOSS_BLINK_TIME = 1.5f;
constexpr float AIMED_OUTLINE_WIDTH = 6.5f;
constexpr float TOSS_FORCE = 8;

} // namespace

void EnemyModule::Bind(Fields& fields) {
    fields.Required("maxHealthPercent", maxHealthPercent);
    fields.Optional("moduleMaterial", moduleMaterial);
    fields.Optional("invisible", invisible);
    fields.Optional("tossedPartItself", tossedPartItself);
    fields.Optional("partTossed", partTossed);
    fields.Optional("triggers", triggers);
    fields.Optional("componentModules", componentModules);
    fields.Optional("relatedWeapon", relatedWeapon);
    fields.Optional("ignoredBySpashDamage", ignoredBySpashDamage);
    fields.Optional("splashDamageMultiplier", splashDamageMultiplier);
    fields.Optional("silence", silence);
    fields.Optional("emissionColorStd", emissionColorStd);

    fields.Optional("goodForCoreBoosting", goodForCoreBoosting);
    fields.Optional("coreCollectChanceMultiplier", coreCollectChanceMultiplier);
    fields.Optional("coreBoostedFX_parent", coreBoostedFX_parent);
    fields.Optional("coreBoostedOutlineWidth", coreBoostedOutlineWidth);

    fields.Optional("reloadable", reloadable);
    fields.Optional("reloadDelayMin", reloadDelayMin);
    fields.Optional("reloadDelayMax", reloadDelayMax);
    fields.Optional("reloadTime", reloadTime);
    fields.Optional("reloadScaleTransform", reloadScaleTransform);
    fields.Optional("reloadCurve", reloadCurve);

    // Crumble and OutlineHealth divide by the maximum health that comes from this share.
    fields.Check(maxHealthPercent > 0, "maxHealthPercent must be above 0");
    fields.Check(std::min(reloadDelayMin, reloadDelayMax) > 0, "a part cannot grow back at once");
    // With tossedPartItself the part's own node flies off as the debris, so nothing would be left
    // in place to grow.
    fields.Check(!reloadable || !tossedPartItself, "a part that grows back needs separate debris");
    fields.Check(!HasPieces() || (!reloadable && !relatedWeapon),
                 "only a single part can grow back or carry a weapon");
}

void EnemyModule::Init(EnemyModule* parentModule) {
    this->parentModule = parentModule;
    FindLook();
    // The home parent, order and pose are recorded before any toss can detach the node; Disable
    // restores them.
    parentStd = Owner().Parent();
    siblingIndexStd = Owner().SiblingIndex();
    poseStd = TransformValues(Owner());

    // Pieces set up no triggers, since the whole gathers theirs and receives the aim for them.
    if (!parentModule) {
        InitTriggers();
    }
    for (const Ref<EnemyModule>& piece : componentModules) {
        piece->Init(this);
    }
    if (tossedPartItself && !partTossed) {
        partTossed = &Owner().Require<EnemyModuleTossed>();
    }
    if (partTossed) {
        partTossed->Init();
    }

    tweenOutlineBlink.looping = Tween::Looping::PING_PONG;
    tweenBlink.onUpdate = [this](float v) {
        const Color color = Lerp(BLINK_RED, emissionColorStd, v);
        // One tween serves both blinks: the part flashes after a hit, the debris after a loss.
        if (blinksDebris && partTossed) {
            partTossed->SetEmissionColor(color);
        } else {
            SetEmissionColor(color);
        }
    };
    InitRegrowth();
    Owner().SetActive(false);
}

void EnemyModule::InitTriggers() {
    // Aiming at a piece is aiming at the whole, which may be hidden by then.
    if (triggers.empty()) {
        triggers.emplace_back(Owner().Get<EnemyModuleTrigger>());
    }
    for (const Ref<EnemyModule>& piece : componentModules) {
        triggers.emplace_back(piece->Owner().Get<EnemyModuleTrigger>());
    }
    // Nodes without a trigger have added nulls above, and these must go before the check for an
    // empty list.
    std::erase(triggers, nullptr);
    if (triggers.empty()) {
        throw FatalError(Describe() + " needs an EnemyModuleTrigger");
    }
    for (const Ref<EnemyModuleTrigger>& trigger : triggers) {
        trigger->Init(*this);
    }
}

void EnemyModule::FindLook() {
    // An invisible part keeps a null renderer and outline, which is why the methods that use them
    // check first.
    if (!invisible) {
        meshRenderer = &Owner().Require<MeshRenderer>();
        outline = Owner().Get<Outline>();
    }
    MeshRenderer::KeepMaterials(Owner());
}

void EnemyModule::InitRegrowth() {
    if (!reloadScaleTransform) {
        reloadScaleTransform = &Owner();
    }
    grownScale = reloadScaleTransform->LocalScale();
    tweenReloadTransform.SetTime(reloadTime);
    tweenReloadTransform.easing = reloadCurve;
    tweenReloadTransform.lateUpdate = true; // To win over the animator.
    tweenReloadTransform.onStartDelayComplete = [this] { Regrow(); };
    tweenReloadTransform.onPrepared = [this] {
        // Regrow does nothing outside an active fight, so the part is still tossed and must not be
        // scaled up.
        if (tossed) {
            tweenReloadTransform.Break();
        }
    };
    tweenReloadTransform.onComplete = [this] { Call(onReloadComplete); };
}

void EnemyModule::Regrow() {
    if (GameLoop::State() == GameStateType::ACTIVE) {
        // A part grows back with full health and never with a core, whatever it carried before.
        Prepare(enemyHealthTotal, false, false);
        Call(onReloadStarted);
    }
}

void EnemyModule::Prepare(float enemyHealthTotal, bool isWeaken, bool isCoreBoosted) {
    this->enemyHealthTotal = enemyHealthTotal;
    this->isCoreBoosted = isCoreBoosted;
    Owner().SetActive(true);
    tossed = false;
    // With a share of 0.2 and an enemy health of 1000, the part gets 200, or 350 when it carries
    // the core. A weakened part then starts with half of that.
    maxHealth = (isCoreBoosted ? CoreBoostedShare(maxHealthPercent) : maxHealthPercent) * enemyHealthTotal;
    health = isWeaken ? maxHealth / 2 : maxHealth;
    EnableTriggers(true);

    // While intact, the whole's own mesh stands in for the pieces, and Crumble prepares them at
    // the first loss. An invisible whole has no such mesh, so its pieces are prepared at once.
    intact = HasPieces() && !invisible;
    // Pieces fall from the end of the list, so shuffling changes the order of loss from fight to
    // fight.
    Shuffle(componentModules);
    for (const Ref<EnemyModule>& piece : componentModules) {
        if (!intact) {
            piece->Prepare(enemyHealthTotal, false, isCoreBoosted);
        }
    }
    // At full health this does nothing. A weakened whole of four pieces loses two here, without
    // their sound.
    Crumble(true);

    // The blink and the glow belong to the whole; its pieces are painted through PaintOutline.
    if (isCoreBoosted && !parentModule) {
        tweenOutlineBlink.direction = Tween::Direction::FORWARD;
        tweenOutlineBlink.Start();
        // A part with no place for the glow shows its core by its outline alone.
        if (coreBoostedFX_parent) {
            EnemyAuras::inst->PlayCoreBoostedPE(*coreBoostedFX_parent);
        }
    } else {
        tweenOutlineBlink.Break();
    }
    UpdateOutlineColor();
    UnHighlight();
    // A blink left running would overwrite the standard colours set below.
    tweenBlink.Break();
    if (partTossed) {
        partTossed->SetEmissionColor(emissionColorStd);
    }
    SetEmissionColor(emissionColorStd);
}

// A share of 0.75 or more is kept, and smaller ones grow: 0.2 becomes 0.35, and 0.5, which would
// reach 0.875, becomes 0.75.
float EnemyModule::CoreBoostedShare(float share) const {
    if (share >= 0.75f) {
        return share;
    }
    return share * 1.75f > 0.8f ? 0.75f : share * 1.75f;
}

void EnemyModule::Disable() {
    for (const Ref<EnemyModule>& piece : componentModules) {
        piece->Disable();
    }
    if (partTossed) {
        partTossed->Disable();
    }
    EnableTriggers(false);
    // The exchange clears the flag as it reads it, so a second Disable does not stop the glow
    // again.
    if (std::exchange(isCoreBoosted, false) && !parentModule) {
        EnemyAuras::inst->StopCoreBoostedPE();
    }
    UnHighlight();
    tweenOutlineBlink.Break();
    tweenReloadTransform.Break();
    Owner().SetActive(false);

    // Throw may have detached the node from the enemy, so it needs its parent back before its
    // order and local pose mean anything.
    if (tossedPartItself) {
        Owner().SetParent(parentStd, false);
        Owner().SetSiblingIndex(siblingIndexStd);
        poseStd.ApplyTo(Owner());
    }
    if (reloadable) {
        // Growth may have been cut short at a partial scale.
        reloadScaleTransform->SetLocalScale(grownScale);
    }
}

void EnemyModule::Highlight(float damagePercent) {
    // The first highlight wins until UnHighlight, so a later splash share cannot replace the share
    // already set.
    if (tossed || highlighted) {
        return;
    }
    highlighted = true;
    aimedShare = damagePercent;
    ShowOutline();
}

void EnemyModule::UnHighlight() {
    highlighted = false;
    ShowOutline();
}

void EnemyModule::ShowOutline() {
    // A piece is never aimed at by itself, so it reads the highlight of its whole. Tossed parts
    // show no outline, and a core's width comes before the aimed one.
    const EnemyModule& whole = parentModule ? *parentModule : *this;
    const float aimedWidth = whole.highlighted ? AIMED_OUTLINE_WIDTH : 0;
    if (outline) {
        outline->SetWidth(tossed ? 0 : (isCoreBoosted ? coreBoostedOutlineWidth : aimedWidth));
    }
    for (const Ref<EnemyModule>& piece : componentModules) {
        piece->ShowOutline();
    }
}

void EnemyModule::UpdateOutlineColor() {
    if (!parentModule) {
        // Stored as well as painted, because the core blink fades between this colour and white.
        outlineColor =
            EnemyAuras::inst->GetBodypartConditionGradient(isCoreBoosted).Evaluate(OutlineHealth());
        PaintOutline(outlineColor);
    }
}

void EnemyModule::PaintOutline(Color color) {
    if (outline) {
        outline->SetColor(color);
    }
    for (const Ref<EnemyModule>& piece : componentModules) {
        piece->PaintOutline(color);
    }
}

// Only a highlighted part that is still attached can be hit. Each hit costs damagePercent() of the
// damage: for 40 damage, an aimed share of 0.5 and a splash multiplier of 0.5, health drops by 10.
HitMode EnemyModule::HitHighlighted(float damage) {
    if (!highlighted || tossed) {
        return HitMode::MISSED;
    }
    health = std::max(health - damagePercent() * damage, 0.0f);
    // Comes before the check for zero, so that the last pieces are gone by the time Break marks
    // the whole as tossed.
    Crumble(false);
    if (health <= 0) {
        Break();
        return HitMode::DESTROYED;
    }
    UpdateOutlineColor();
    PlayDamagedSound();
    BlinkColor(false);
    Scope::inst->ShowHitCross(HitCrossMode::PART_HIT);
    return HitMode::DAMAGED;
}

void EnemyModule::Crumble(bool silent) {
    const int count = static_cast<int>(componentModules.size());
    // Rounded up, so the last piece holds until health reaches 0. With four pieces and 60 of 100
    // health, 2.4 becomes 3 and one piece falls. Without pieces both numbers are 0 and the method
    // returns.
    const int kept = CeilToInt(health / maxHealth * static_cast<float>(count));
    if (kept >= count) {
        return;
    }
    // The first loss swaps the whole's mesh for its pieces. They are prepared before the loop
    // below, as Prepare clears the tossed flag that the loop sets.
    if (std::exchange(intact, false)) {
        Owner().SetActive(false);
        for (const Ref<EnemyModule>& piece : componentModules) {
            piece->Prepare(enemyHealthTotal, false, isCoreBoosted);
        }
    }
    for (int i = count - 1; i >= kept; --i) {
        if (!componentModules[i]->tossed) {
            componentModules[i]->TossAway(silent);
        }
    }
}

void EnemyModule::Break() {
    // Crumble has already thrown the pieces, so the whole itself has nothing to throw.
    if (HasPieces()) {
        tossed = true;
        EnableTriggers(false);
        UnHighlight();
    } else {
        TossAway(false);
    }
    // Handlers run while isCoreBoosted is still set. It has to stay so until the core is collected
    // below, so a handler must not call Disable on this part.
    Call(onTossed);
    if (isCoreBoosted) {
        EnemyAuras::inst->StopCoreBoostedPE();
    }
    TryCollectCore();
}

void EnemyModule::TossAway(bool silent) {
    // Set before UnHighlight, because ShowOutline gives a tossed part no width even when it
    // carries the core.
    tossed = true;
    UnHighlight();
    EnableTriggers(false);
    Throw();
    if (relatedWeapon) {
        relatedWeapon->Disable();
    }
    if (!silence && !silent) {
        SoundPlayer::inst()->PlayModuleHit(moduleMaterial, true);
    }
    BlinkColor(true);
    if (reloadable) {
        // The tween waits for the random delay before it calls Regrow; Disable breaks it in either
        // stage.
        tweenReloadTransform.Start(Tween::RandomRange(reloadDelayMin, reloadDelayMax));
    }
}

void EnemyModule::Throw() {
    // What a weakened enemy has lost before it arrives is simply not there.
    const bool flies = partTossed && Owner().IsActive();
    // Points from the node's origin to the centre of its mesh, and is read before the node is
    // moved or hidden.
    const Vec3 outward = Normalized(EnemyModule::GetCoreSpawnPos() - Owner().Position());
    if (flies && tossedPartItself) {
        // Detached, so that the debris no longer follows the enemy's movements.
        Owner().SetParent(nullptr);
    } else {
        Owner().SetActive(false);
        if (partTossed) {
            partTossed->Disable(); // It may still be lying where it fell last time.
        }
    }
    if (flies) {
        // The height of the direction is replaced by TossLift(): an outward of (0.6, 0.8, 0) with
        // a lift of 1 gives (4.8, 8, 0).
        partTossed->TossAway(Vec3(outward.x, TossLift(), outward.z) * TOSS_FORCE);
    }
}

void EnemyModule::PlayDamagedSound() {
    if (!silence) {
        SoundPlayer::inst()->PlayModuleHit(moduleMaterial, false);
    }
}

void EnemyModule::BlinkColor(bool moduleTossed) {
    // Must be set before the tween starts, since its update picks the target by this flag.
    blinksDebris = moduleTossed;
    tweenBlink.SetTime(moduleTossed ? LOSS_BLINK_TIME : HIT_BLINK_TIME);
    tweenBlink.Start();
}

void EnemyModule::SetEmissionColor(Color color) {
    if (meshRenderer) {
        meshRenderer->SetColor(Material::EMISSION_COLOR, color);
    }
    for (const Ref<EnemyModule>& piece : componentModules) {
        // Pieces of an intact whole are not prepared yet, and tossed ones no longer share its
        // colour.
        if (!intact && !piece->tossed) {
            piece->SetEmissionColor(color);
        }
    }
}

Vec3 EnemyModule::GetCoreSpawnPos() {
    if (HasPieces()) {
        // The front piece is the last to fall, so the core appears where the whole was finally
        // broken.
        return componentModules.front()->GetCoreSpawnPos();
    }
    const Bounds bounds = meshRenderer ? meshRenderer->WorldBounds() : Bounds();
    // A part without a mesh, or with an empty one, falls back to its node's position.
    return bounds.IsEmpty() ? Owner().Position() : bounds.Center();
}

void EnemyModule::TryCollectCore() {
    CoreItemsController::inst->TryCollectCore(GetCoreSpawnPos(), coreCollectChanceMultiplier, isCoreBoosted);
}

void EnemyModule::EnableTriggers(bool enabled) {
    for (const Ref<EnemyModuleTrigger>& trigger : triggers) {
        if (enabled) {
            trigger->Enable();
        } else {
            trigger->Disable();
        }
    }
}

} // namespace game
