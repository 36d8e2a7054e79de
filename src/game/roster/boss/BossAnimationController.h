#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class EnemyBoss;
class EnemySoundManager;
class MechaBossWeapon;

// Stands between the boss and the animator on this node: it turns the boss's commands into triggers, and
// the events of the clips into calls on the boss, its gun and its voice.
class BossAnimationController : public Component {
public:
    void Bind(Fields& fields) override;

    // Wakes the animator, which a rest may have stopped, for the boss to appear.
    void Arrive();
    // Stops the animator where it is.
    void Deact();
    void OnTakeDamage() { Trigger("TakeDamage"); }
    void Blocking() { Trigger("Block"); }
    void Dodging() { Trigger("Dodge"); }
    void Tease() { Trigger("Tease"); }
    void ComboAttack() { Trigger("ComboAttack"); }
    void ContinuingAttack() { Trigger("ContinuingAttack"); }
    void CounterAttack() { Trigger("CounterAttack"); }
    void StartCharge() { Trigger("Charge"); }
    void UnavoidableAttack() { Trigger("UnavoidableAttack"); }
    void Knockout() { Trigger("Knockout"); }
    void Stunned() { Trigger("Stun"); }
    void FireBreath() { Trigger("Fire"); }
    void TailStrike(); // The one attack that is timed here and not by its clip.
    void AbortAttack();

private:
    bool OnMessage(std::string_view name, std::string_view argument) override;

    void Trigger(std::string_view parameter);
    bool SwitchWeaponEffects(std::string_view event);
    void EndAttack();
    Routine TailStrikeCoroutine();

    Ref<Animator> animator;
    Ref<EnemyBoss> boss;
    Ref<EnemySoundManager> enemySound;
    Ref<MechaBossWeapon> gun;
};

} // namespace game
