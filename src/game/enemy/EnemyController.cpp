/*
 * Picks the opponent for the next fight and passes the fight's events on to it. After Init, one of
 * PrepareDefault, PrepareForPlanetMission and PreparePvP sets the current enemy, readies it and
 * warms up what the enemies share. From there the event methods go through Forward, and the
 * queries read the same pointer. PrepareDefault relies on the saved enemy id and, past the
 * scripted levels, on a sequence of roster ids that ChooseScriptedEnemy reorders as it picks.
 */
#include "game/enemy/EnemyController.h"

#include "engine/base/FatalError.h"
#include "engine/render/Renderer.h"
#include "game/battle/hud/HealthBar.h"
#include "game/battle/spectators/StickmenController.h"
#include "game/core/GameLoop.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyAuras.h"
#include "game/enemy/opponent/PlayerEnemy.h"

namespace game {
namespace {

// The enemy of each of the first levels; from the eleventh on they are altered.
constexpr std::array SCRIPTED_IDS{0, 1, 7, 3, 9, 4, 6, 5, 2, 8, 7, 3, 0, 1, 4, 6, 9, 5, 8, 2};
constexpr int LAST_UNALTERED_LEVEL = 10;
constexpr float AVERAGE_DAMAGE_SHARE = 0.4f;

void InitAll(EnemyController::Enemies& list) {
    for (const Ref<Enemy>& enemy : list) {
        enemy->Init();
        enemy->LoadTimesUsed();
    }
    // The sort reads TimesUsed(), so it has to wait until the loop has loaded the counts.
    EnemyController::SortEnemiesByTimesUsed_descend(list);
}

} // namespace

// With no current enemy the call is dropped. The arguments are passed by value, and a virtual
// method called through its member pointer still reaches the override of the actual enemy.
template <class Method, class... Arguments>
void EnemyController::Forward(Method method, Arguments... arguments) const {
    if (current) {
        std::invoke(method, *current, arguments...);
    }
}

void EnemyController::SortEnemiesByTimesUsed_descend(Enemies& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[i]->TimesUsed() < list[j]->TimesUsed()) {
                std::swap(list[i], list[j]);
            }
        }
    }
}

void EnemyController::Bind(Fields& fields) {
    fields.Required("auras", auras);
    fields.Required("enemies", enemies);
    fields.Optional("bosses", bosses);
    fields.Required("enemyPlayer", enemyPlayer);
    // ChooseScriptedEnemy subtracts two from this unsigned size, so a roster of one would wrap to
    // a huge index range.
    fields.Check(enemies.size() >= 2, "the roster needs at least two enemies");
}

void EnemyController::Init() {
    inst = this;
    // Looked up at each call, so the spectators follow a change of enemy. Before the first
    // preparation they get the position of this controller's node.
    StickmenController::enemyPosition = [this] {
        const Node* enemy = enemyCurrTransform();
        return (enemy ? *enemy : Owner()).Position();
    };
    auras->Init();
    // Filled before InitAll sorts the roster, so the sequence starts in the order of the bound
    // list, not by use.
    for (const Ref<Enemy>& enemy : enemies) {
        enemiesIDsSequence.push_back(enemy->id());
    }
    InitAll(enemies);
    enemyPlayer->Init();
    InitAll(bosses);

    // GetEnemyByID returns the first match, roster before bosses, so a second holder of an id gets
    // another enemy's address back and is caught here. Negative ids are refused because
    // PrepareDefault reads a negative saved id as no enemy chosen yet.
    for (const Enemies* list : {&enemies, &bosses}) {
        for (const Ref<Enemy>& enemy : *list) {
            if (enemy->id() < 0 || &GetEnemyByID(enemy->id()) != enemy) {
                throw FatalError(enemy->Describe() + " needs an id of its own, of 0 or more");
            }
        }
    }
}

Enemy& EnemyController::GetEnemyByID(int enemyID) const {
    for (const Enemies* list : {&enemies, &bosses}) {
        for (const Ref<Enemy>& enemy : *list) {
            if (enemy->id() == enemyID) {
                return *enemy;
            }
        }
    }
    return *enemies.front();
}

void EnemyController::PrepareDefault() {
    const int level = PlayerPrefsController::level;
    if (PlayerPrefsController::currentEnemyID < 0) {
        ChooseScriptedEnemy(level);
    }
    const int id = PlayerPrefsController::currentEnemyID;
    // Bosses are not in the sequence, so a saved boss id leads to the first of the roster here,
    // although GetEnemyByID would find the boss.
    const bool isInRoster = std::ranges::count(enemiesIDsSequence, id) > 0;
    Prepare(isInRoster ? GetEnemyByID(id) : *enemies.front(),
            {.altered = PlayerPrefsController::GetEnemyType(), .level = level});
}

// Levels count from 1. Level 11 takes the entry at index 10, id 7, and is altered. From level 21
// on the enemy is drawn, and a coin toss decides whether it is altered.
void EnemyController::ChooseScriptedEnemy(int level) {
    int id = 0;
    bool altered = level > LAST_UNALTERED_LEVEL;
    if (level <= std::ssize(SCRIPTED_IDS)) {
        id = SCRIPTED_IDS.at(level - 1);
    } else {
        // Squaring favours those not met for longest. The one just met is out of reach.
        const float roll = Random::Value();
        // With ten enemies a roll of 0.5 gives 0.25 * 8 = 2 and a roll of 1 gives 8, so index 9,
        // the last entry, is not drawn.
        id = enemiesIDsSequence.at(
            RoundToInt(roll * roll * static_cast<float>(enemiesIDsSequence.size() - 2)));
        altered = Tween::RandomBoolean();
    }
    // Moves the id to the end as the one just met. An id that is not in the sequence is not added,
    // so the sequence keeps to roster ids.
    if (std::erase(enemiesIDsSequence, id) > 0) {
        enemiesIDsSequence.push_back(id);
    }
    PlayerPrefsController::SetEnemy(id, altered);
}

void EnemyController::PrepareForPlanetMission(Enemy& enemy, FightSetup setup) {
    if (setup.isCoreBoosted) {
        const bool isEasy = setup.missionHardType == MissionHardType::EASY;
        // EASY becomes MEDIUM, and both MEDIUM and HARD end as HARD. The caller's setup is
        // untouched, as this one is a copy.
        setup.missionHardType = isEasy ? MissionHardType::MEDIUM : MissionHardType::HARD;
        setup.isWeaken = false;
    }
    Prepare(enemy, setup);
}

OpponentLook EnemyController::PreparePvP(float hardnessPercent) {
    current = enemyPlayer.Get();
    const OpponentLook look = enemyPlayer->Prepare(hardnessPercent);
    Log::Info("league opponent: colour {}, face {}, attachment {}", look.colorID, look.faceID, look.attachID);
    WarmUpShared();
    return look;
}

void EnemyController::Prepare(Enemy& enemy, const FightSetup& setup) {
    current = &enemy;
    enemy.Prepare(setup);
    WarmUpShared();
}

// The other enemies wait for their own fights; the shots and effects beside them are everybody's.
void EnemyController::WarmUpShared() const {
    for (Node* child : Owner().Children()) {
        if (!child->Get<Enemy>()) {
            Renderer::RequestWarmUp(*child);
        }
    }
}

void EnemyController::Appear() {
    Forward(&Enemy::Arrive);
}

void EnemyController::OnActivate() {
    Forward(&Enemy::OnActivate);
}

void EnemyController::SetBehaviourAllowed(bool allowed) {
    Forward(&Enemy::SetAllowBehaviour, allowed);
}

void EnemyController::Tease() {
    Forward(&Enemy::Tease);
}

void EnemyController::Strike(DamageType damageType) {
    Forward(&Enemy::Strike, damageType);
}

void EnemyController::StartBlocking() {
    Forward(&Enemy::StartBlocking);
}

void EnemyController::EndBlocking() {
    Forward(&Enemy::EndBlocking);
}

void EnemyController::DealDamage(float damage, bool projectile, float crit) {
    Forward(&Enemy::DealDamage, damage, projectile, crit);
}

void EnemyController::Stun() {
    Forward(&Enemy::Stun);
    HealthBar::inst->SetProgress(false, 0);
}

void EnemyController::UnhighlightModules(EnemyModule* aimedModule) {
    Forward(&Enemy::UnHighlight, aimedModule);
}

void EnemyController::OnEnemyDefeated() {
    HealthBar::inst->HideDown(0.85f);
    GameLoop::fightWon.Raise();
}

void EnemyController::OnPlayerDefeated() {
    SetBehaviourAllowed(false);
    UnhighlightModules(nullptr);
    Forward(&Enemy::OnPlayerDefeated);
    Log::Error("OnPlayerDefeated==>>");
}

void EnemyController::OnLevelLost() {
    Forward(&Enemy::OnLevelLost);
}

void EnemyController::Disable() {
    auras->ClearEffects();
    // The current enemy stays set, so the queries go on answering for it until the next
    // preparation.
    Forward(&Enemy::Disable);
}

Node* EnemyController::enemyCurrTransform() const {
    return current ? &current->Owner() : nullptr;
}

EnemyType EnemyController::currEnemyType() const {
    return current ? current->enemyType() : EnemyType::DEFAULT;
}

float EnemyController::getHealthTotal() const {
    return current ? current->getHealthTotal() : 0;
}

float EnemyController::getHealthPercent() const {
    return current ? current->getHealthPercent() : 0;
}

float EnemyController::GetAverageDamageCurr() const {
    return current ? current->GetAverageDamageCurr(AVERAGE_DAMAGE_SHARE) : 0;
}

float EnemyController::levelCompleteDelay() const {
    return current ? current->levelCompleteDelay() : 0;
}

bool EnemyController::hasBodyParts() const {
    return current && current->hasBodyParts();
}

bool EnemyController::hasHighlightedModules() const {
    return current && current->hasHighlightedModules();
}

bool EnemyController::IsNeedToPlayGong() const {
    return current && current->playGong();
}

} // namespace game
