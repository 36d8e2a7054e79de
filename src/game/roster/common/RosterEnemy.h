#pragma once

#include <map>

#include "game/enemy/Enemy.h"
#include "game/roster/common/Moveset.h"

namespace game {

// An ordinary enemy, which does what the tables of its content say. A type of its own only adds what
// tables cannot: how lost parts change its attacks, and its special moves.
class RosterEnemy : public Enemy {
public:
    void Bind(Fields& fields) override;

    void Init() override;
    void Prepare(const FightSetup& setup) override;
    void Arrive() override;
    void Tease() override;
    void Disable() override;

    void Strike(DamageType damageType) override;
    bool StartBlocking() override;
    void EndBlocking() override;

    void DealDamage(float damage, bool projectile, float crit) override;
    void Stun() override;

    virtual bool allowWeapon() const { return Variant().useWeapon; }

protected:
    // The questions that a type answers in its own way.

    virtual void BindOdds(Fields& fields) { fields.Required("odds", odds); }
    // What the loop strikes with, having chosen that kind.
    virtual DamageType Remap(DamageType chosen) const { return chosen; }
    // By default the row named "simple", "hard" or "projectile".
    virtual const StrikeRow& RowFor(DamageType damageType) const;
    virtual float BreakWindow(const StrikeRow& row) const;
    virtual float PauseAfter(const StrikeRow& row) const { return row.pause; }
    virtual float getDamageMultiplier() const { return 1; }
    // Of that strike's damage, when it is dealt.
    virtual float DamageMultiplier(const StrikeRow& /*row*/) const { return getDamageMultiplier(); }
    virtual bool CanBlock() const { return true; }
    // A part that is not worn in this fight stays hidden.
    virtual bool Wears(const EnemyModule& /*part*/) const { return true; }

    // The steps that a type may add to.

    virtual void StartStrike(const StrikeRow& row);
    virtual void StartMove(const PoseMove& move, bool mirrored) { mover.Start(Owner(), move, mirrored); }
    virtual void Land(const StrikeRow& row);
    virtual void Flinch();
    virtual void OnPartBroken(EnemyModule& part);
    // The strongest of what the hit did to the parts.
    virtual HitMode HitParts(float damage);
    void KnockOut() override;
    Routine ArriveCoroutine() override;
    void Attack() override;
    void CheckPunchCancel(bool anyway) override;

    // What there is to work with.

    void Perform(const Act& act, bool mirrored = false);
    void PlayCues(const std::vector<Cue>& cues, bool belongToStrike = false);
    void Inflict(const StrikeRow& row);
    bool HasRow(const std::string& name) const { return strikes.contains(name); }
    const StrikeRow& Row(const std::string& name) const { return strikes.at(name); }

    // Whether a part that the type names is among `bodyParts`, and so is prepared and hit. No part is.
    bool IsBodyPart(const EnemyModule* part) const;
    // A part counts as lost from the hit that destroys it until it has fully grown back.
    bool Has(const EnemyModule* part) const;
    int HandsLeft() const { return (Has(leftHand) ? 1 : 0) + (Has(rightHand) ? 1 : 0); }
    // The share of a hit that passes a guard of which 2, 1 or 0 halves are left.
    static float BlockShare(int halvesLeft, bool projectile);

    Ref<EnemyModule> leftHand;
    Ref<EnemyModule> rightHand;
    bool usesLeftHand = true; // In the strike under way.
    PoseMover mover;

    ArrivalAct arrival;
    Act tease;
    GuardAct guard;
    PunchedAct punched;
    StunAct stun;
    KnockOutAct knockOut;

private:
    void StrikeItself() final;

    void CheckParameters() const;
    void InitPart(EnemyModule& part);
    void PrepareParts(const FightSetup& setup);
    EnemyModule* PickCoreCarrier() const;
    void ChooseHand(const StrikeRow& row);
    void AnswerBlocked();
    void AnswerPunched(float damage, bool projectile, HitMode mode);
    static void PlayHitSound(Cue sound, std::optional<float> projectileVolume, bool projectile);
    void StopReeling();
    Routine PlayLater(Cue cue, bool belongsToStrike);
    Routine ClearStunFlagLater();

    AttackOdds odds;
    Vec2 breakWindows{0.7f, 0.6f}; // Of a simple strike: normal, and altered.
    std::map<std::string, StrikeRow> strikes;
    std::string leftHandFlag;
    std::map<std::string, std::vector<Cue>> regrowthCues; // By the name of the part's node.

    const StrikeRow* currentStrike = nullptr;
    std::vector<const EnemyModule*> lostParts;
};

} // namespace game
