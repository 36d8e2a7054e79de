#pragma once

#include "game/Prelude.h"
#include "game/core/values/FightTypes.h"

namespace game {

class Enemy;
class EnemyAuras;
class EnemyModule;
class PlayerEnemy;

// Owns every opponent, prepares the one for the next fight, and is the one door to it for the game
// states, the player and the tutorial. Until a fight is prepared there is no current enemy; the calls
// then do nothing and the queries give neutral answers.
class EnemyController : public Component {
public:
    using Enemies = std::vector<Ref<Enemy>>;

    static inline Ref<EnemyController> inst;

    // Most used first. It exchanges pairs, so it is not stable; the choice of missions shows that order.
    static void SortEnemiesByTimesUsed_descend(Enemies& list);

    void Bind(Fields& fields) override;
    void Init();

    // The roster enemy with that id, else the boss with it, else the first of the roster.
    Enemy& GetEnemyByID(int enemyID) const;

    // The scripted enemy of the saved level, the same one after a defeat.
    void PrepareDefault();
    // A core-boosted mission is one difficulty harder, and never weakened.
    void PrepareForPlanetMission(Enemy& enemy, FightSetup setup);
    // The league's robot, for a match of that hardness, 0 to 1, and what it rolled to wear.
    OpponentLook PreparePvP(float hardnessPercent);

    void Appear();
    void OnActivate();
    void SetBehaviourAllowed(bool allowed);
    void Tease();
    void Strike(DamageType damageType);
    void StartBlocking();
    void EndBlocking();
    void DealDamage(float damage, bool projectile, float crit);
    void Stun();
    void UnhighlightModules(EnemyModule* aimedModule);
    void OnEnemyDefeated();
    void OnPlayerDefeated();
    void OnLevelLost();
    void Disable();

    Enemy* enemyCurr() const { return current; }
    PlayerEnemy& playerEnemy() const { return *enemyPlayer; }
    Node* enemyCurrTransform() const;
    EnemyType currEnemyType() const;
    bool isPlayerEnemy() const { return currEnemyType() == EnemyType::PLAYER; }
    float getHealthTotal() const;
    float getHealthPercent() const;
    float GetAverageDamageCurr() const;
    float levelCompleteDelay() const;
    bool hasBodyParts() const;
    bool hasHighlightedModules() const;
    bool IsNeedToPlayGong() const;

    const Enemies& Roster() const { return enemies; }
    const Enemies& Bosses() const { return bosses; }
    // The choice of missions sorts the roster again as it uses it.
    void SortRosterByUse() { SortEnemiesByTimesUsed_descend(enemies); }

private:
    template <class Method, class... Arguments>
    void Forward(Method method, Arguments... arguments) const;

    void ChooseScriptedEnemy(int level);
    void Prepare(Enemy& enemy, const FightSetup& setup);
    void WarmUpShared() const;

    Enemies enemies;
    Enemies bosses;
    Ref<EnemyAuras> auras;
    Ref<PlayerEnemy> enemyPlayer;
    Ref<Enemy> current;
    std::vector<int> enemiesIDsSequence; // Least recently scripted first.
};

} // namespace game
