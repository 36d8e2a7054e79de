/*
 * Starts fights without the menus, gives the enemy orders and tells which models stand in view. It
 * works straight on the game's singletons: a start sets the enemy up through EnemyController,
 * closes the menus and then joins the game's own path for the play button. A start needs the
 * PREPARE state and an order needs ACTIVE, so an order given before the game has got from one to
 * the other throws.
 */
#include "playtest/Fights.h"

#include <map>

#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "game/enemy/modules/EnemyModule.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_prepare.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/stage/LootBox.h"
#include "game/inventory/loot_boxes/stage/LootBoxSceneController.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/player/PlayerController.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "playtest/PlaytestError.h"

namespace tools {

using namespace game;

constexpr float OVERKILL = 1e6f;

int SavedLevel() {
    return PlayerPrefsController::level;
}

GameStateType CurrentState() {
    return GameManager::inst ? GameManager::inst->GetGameState() : GameStateType::INIT;
}

std::string DescribeState() {
    std::string text = fmt::format("{} level {}", EnumName(CurrentState()), SavedLevel());
    // A current enemy is taken as proof that the player's controller is up too; only the enemy's
    // controller is tested for null.
    if (const Enemy* enemy = EnemyController::inst ? EnemyController::inst->enemyCurr() : nullptr) {
        text +=
            fmt::format(" player {:.0f}% enemy {} {:.0f}%", 100 * PlayerController::inst->getHealthPercent(),
                        enemy->id(), 100 * enemy->getHealthPercent());
    }
    return text;
}

namespace {

void RequirePrepareState() {
    if (CurrentState() != GameStateType::PREPARE) {
        throw PlaytestError("a fight can only start between fights");
    }
}

// From whatever menu shows to the lead-in of the fight that has been prepared.
void LeadIn() {
    ButtonPlay::inst->Deact();
    ButtonRepair::inst->Deact();
    NewMainMenu::inst->Deact();
    // Leaving the planets' menu takes more than closing it: the current background and the main
    // camera are prepared again before the play button's handler runs.
    if (!PlanetsMenu::inst->flowChecker().IsOff()) {
        PlanetsMenu::inst->Deact();
        BackgroundController::inst->PrepareCurrBackground(true);
        MainCamera::inst->Prepare();
    }
    GSt_prepare::OnPlayButtonPressed();
}

} // namespace

Enemy& StartFight(int enemyID, const FightSetup& setup) {
    RequirePrepareState();
    Enemy& enemy = EnemyController::inst->GetEnemyByID(enemyID);
    // The lookup may hand back an enemy with another id, so the result is compared with the
    // request. This comes before anything is disabled or closed, so a refused start leaves the
    // current enemy and the menus as they were.
    if (enemy.id() != enemyID) {
        throw PlaytestError(fmt::format("there is no enemy {}", enemyID));
    }
    EnemyController::inst->Disable();
    EnemyController::inst->PrepareForPlanetMission(enemy, setup);
    LeadIn();
    return enemy;
}

Enemy& StartPvPFight(float hardness) {
    RequirePrepareState();
    EnemyController::inst->Disable();
    EnemyController::inst->PreparePvP(hardness);
    LeadIn();
    // Which enemy was set up is known only from the controller, so it is read after PreparePvP.
    return *EnemyController::inst->enemyCurr();
}

namespace {

// A blow at the enemy. The boss is hurt only through the part under the aim, so a blow that does nothing is
// aimed at each part in turn until one tells.
void Hurt(Enemy& enemy, float damage) {
    // The test is an exact comparison of health shares, so a blow too small to move the share
    // counts as one that did nothing. When the first blow, dealt with no part highlighted here,
    // does tell, the loop ends on its first pass.
    const float before = enemy.getHealthPercent();
    enemy.DealDamage(damage, false, -1);
    for (const Ref<EnemyModule>& part : enemy.BodyParts()) {
        if (enemy.getHealthPercent() != before) {
            break;
        }
        part->Highlight(1);
        enemy.DealDamage(damage, false, -1);
        part->UnHighlight();
    }
}

// A herd falls to one blow at each of its small enemies.
void Fell(Enemy& enemy) {
    auto* herd = dynamic_cast<SmallEnemiesHerd*>(&enemy);
    if (!herd) {
        Hurt(enemy, OVERKILL);
        return;
    }
    // The list is copied, since a blow may change the herd's own list while the loop runs.
    const std::vector<Ref<SmallEnemyAbstract>> members = herd->EnemiesCurr();
    for (const Ref<SmallEnemyAbstract>& member : members) {
        // The herd takes the damage and the highlight picks the member it lands on, so each one is
        // highlighted alone and released before the next.
        member->Highlight(1);
        herd->DealDamage(OVERKILL, false, -1);
        member->UnHighlight();
    }
}

} // namespace

void DirectEnemy(std::string_view order) {
    if (CurrentState() != GameStateType::ACTIVE) {
        throw PlaytestError("no fight is under way");
    }
    Enemy& enemy = *EnemyController::inst->enemyCurr();
    // Built anew on each call, because the actions refer to the enemy of this fight and the names
    // of the parts differ between enemies.
    std::map<std::string_view, engine::Action> orders{
        {"calm", [&] { enemy.SetAllowBehaviour(false); }},
        {"simple", [&] { enemy.Strike(DamageType::SIMPLE); }},
        {"hard", [&] { enemy.Strike(DamageType::HARD); }},
        {"projectile", [&] { enemy.Strike(DamageType::PROJECTILE); }},
        {"guard", [&] { enemy.StartBlocking(); }},
        {"tease", [&] { enemy.Tease(); }},
        {"stun", [] { EnemyController::inst->Stun(); }},
        {"flinch", [&] { Hurt(enemy, 0.01f); }},
        {"fall", [&] { Fell(enemy); }}};
    for (const Ref<EnemyModule>& part : enemy.BodyParts()) {
        // An existing entry is kept by emplace, so a part that shares its name with an order, say
        // guard, does not replace that order.
        orders.emplace(part->Owner().Name(), [&part] {
            part->Highlight(1);
            part->HitHighlighted(OVERKILL);
        });
    }
    if (!orders.contains(order)) {
        throw PlaytestError(fmt::format("'{}' is neither an order nor a part of the enemy", order));
    }
    // The check above has to come first, as operator[] would add an empty action for an unknown
    // name and the call would then fail with a less helpful error.
    orders[order]();
}

Sight::Stage StageInView() {
    using Pose = MainCamera::PositionState;
    Sight::Stage stage;
    const MainCamera* camera = MainCamera::inst;
    // Figures can be cut off by the frame while the camera travels, so the stage stays empty until
    // it rests.
    if (!camera || camera->IsMoving()) {
        return stage;
    }
    const Pose pose = camera->positionState();
    Enemy* enemy = EnemyController::inst ? EnemyController::inst->enemyCurr() : nullptr;
    if (pose == Pose::FIRST_PERSON && CurrentState() == GameStateType::ACTIVE && enemy &&
        enemy->Owner().IsActive()) {
        stage.figures.push_back({&enemy->Owner(), "the enemy"});
    }
    // Among the boxes only while they wait to be chosen: the loot, when it comes, is shown over everything.
    const bool amongBoxes = (pose == Pose::LOOTBOX_PREPARE_IN || pose == Pose::LOOTBOX_SHOW) &&
                            LootBoxesMenuController::inst && LootBoxesMenuController::inst->OffersAChoice();
    const bool showsRobot =
        pose == Pose::PREPARE || pose == Pose::INVENTORY || pose == Pose::CUSTOMIZATION || amongBoxes;
    PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot() : nullptr;
    // The customizer's model takes the place of the player's own robot while it is active, so at
    // most one of the two is listed.
    if (showsRobot && PlayerCustomizer::inst && PlayerCustomizer::inst->active()) {
        stage.figures.push_back({&PlayerCustomizer::inst->Model(), "the robot"});
    } else if (showsRobot && robot && robot->Owner().IsActive()) {
        stage.figures.push_back({&robot->Owner(), "the robot"});
    }
    if (LootBoxSceneController::inst) {
        // The boxes do not depend on the camera's pose: once it is still, all those under the loot
        // box scene are listed, as props and not as figures.
        for (const LootBox* box : LootBoxSceneController::inst->Owner().GetAllInChildren<LootBox>()) {
            stage.props.push_back(&box->Owner());
        }
    }
    return stage;
}

void ShowLocation(std::string_view name) {
    engine::Node* node = engine::Scene::Root().FindDescendant(name);
    auto* location = node ? node->Get<game::Background>() : nullptr;
    // The search covers the whole scene, so a name may well find a node that is no location; only
    // one that carries a Background is accepted.
    if (!location || !game::BackgroundController::inst) {
        throw PlaytestError(fmt::format("there is no location named {}", name));
    }
    game::BackgroundController::inst->SetCurrBackground(*location);
    game::BackgroundController::inst->PrepareCurrBackground(true);
}

} // namespace tools
