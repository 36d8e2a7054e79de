#pragma once

#include <span>

#include "game/core/values/FightTypes.h"
#include "game/roster/common/Cue.h"
#include "game/roster/common/PoseMover.h"

// The tables in which content describes an ordinary enemy's ways. docs/content/enemies.md explains them.

namespace game {

class EnemyProjectile;
class StunSpin;
class StunWobble;

// Something that an enemy does: a trigger of its animator, a move of its body, and cues.
struct Act {
    void Bind(Fields& fields);

    std::string trigger;
    std::optional<PoseMove> move;
    std::vector<Cue> cues;
};

struct ArrivalAct : Act {
    enum class Landing { GROUND, HOVER };

    void Bind(Fields& fields);

    Landing landing = Landing::GROUND;
    std::optional<Cue> landingCue; // In place of the usual thud; the only sound of a hovering arrival.
};

// One attack, from its wind-up to the pause after it.
struct StrikeRow : Act {
    void Bind(Fields& fields);

    DamageType kind = DamageType::SIMPLE;
    float windUp = 1;
    bool handed = false;    // Made with either hand. Its move is written for the left.
    bool keepsHand = false; // With no hand left, made as the last one was, as a shot always is.
    std::optional<float> breakWindow;
    bool aura = true;

    float damage = 0;
    std::optional<float> alteredDamage;
    float leastShare = 0;
    bool firesWeapon = false;  // The weapon deals the damage,
    Ref<EnemyProjectile> shot; // or this does when it arrives.
    float flyTime = 0.25f;
    float pause = 1;
};

// Which of the bands of a roll of 0..1 the roll falls in: they end at `ends`, which rise, and the last band
// takes the rest. A roll exactly on an end falls in the band below it when the ends are `inclusive`.
size_t BandOf(float roll, std::span<const float> ends, bool inclusive);

// An armed enemy shares a roll of 0..1 among its three kinds of attack in `order`, the first two ending at
// `armed`; unarmed, it makes a simple attack below `unarmed` and a hard one from there on.
struct AttackOdds {
    void Bind(Fields& fields);

    DamageType Pick(float roll, bool allowWeapon) const;

    Vec2 armed;
    float unarmed = 1;
    bool inclusive = false; // Armed, a roll on an end makes the attack below it.
    std::vector<DamageType> order{DamageType::SIMPLE, DamageType::HARD, DamageType::PROJECTILE};
};

// The strike that a roll of 0..1 comes to when each of `strikes` has an even share of it, in their order. A
// roll on the end of a share makes the strike below it.
const std::string& EvenPick(float roll, const std::vector<std::string>& strikes);

// An enemy answers a long wind-up of the player's either with a block, or with a dodge that avoids nothing.
struct GuardAct : Act {
    void Bind(Fields& fields);

    bool isDodge = false;
    bool eitherSide = false;
    bool awayFromAim = false; // Its move is mirrored while the player aims to the left,
    std::string flag;         // which this bool of the animator is told.
    std::string blockedTrigger;
    std::string endTrigger;
};

struct PunchedAct : Act {
    enum class PartLoss { BREAK_ATTACK, DROP_BLOCK, BOTH, NOTHING };

    void Bind(Fields& fields);

    float recovery = 0.6f;
    bool alwaysMoves = false; // The move answers every hit, not just one that the enemy flinches at.
    Cue sound;
    std::optional<float> projectileVolume;
    PartLoss onPartLoss = PartLoss::BREAK_ATTACK;
    bool leavesMarks = false; // A broken strike's marks stay lit until the enemy idles.
};

struct StunAct : Act {
    void Bind(Fields& fields);

    std::string flag; // A bool of the animator, held until a second before the stun ends.
    Ref<StunWobble> wobble;
    bool hitsEndWobble = true; // A flinch or the knock-out cuts it short.
    Ref<StunSpin> spin;
};

struct KnockOutAct : Act {
    void Bind(Fields& fields);

    std::optional<Cue> sound;              // Of the blow that fells it,
    std::optional<float> projectileVolume; // louder or softer when that is a shot.
    bool showsMark = false;
    std::vector<Ref<ParticleSystem>> putsOut; // Flames and jets, which have burnt since the arrival.
};

} // namespace game
