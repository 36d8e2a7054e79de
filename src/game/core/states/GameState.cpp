#include "game/core/states/GameState.h"

#include "game/core/GameManager.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/states/GSt_cleanup.h"
#include "game/enemy/EnemyController.h"

namespace game {

void GameState::AnnounceFight() {
    // TODO(player): PlayerController::Tease
    // TODO(battle): GUImessage::ShowFight
}

void GameState::ShowHud() {
    // TODO(battle): HUD_HealthBar_new::Show with the player's health share, displayed armour share and armour
    // flag
}

void GameState::ClearInputSlots() {
    // TODO(battle): clear the five slots of InputListener
}

void GameState::ActivateBanner() {
    PlayerPrefsController::WriteBannerActivated();
    // TODO(menus): AdsController::ShowBanner
}

BattleStrengths GameState::MeasureStrengths() {
    BattleStrengths strengths;
    // TODO(player): healthMax and GetOneStrikeDamage

    strengths.enemyHealth = EnemyController::inst->getHealthTotal();
    strengths.enemyDamage = EnemyController::inst->GetAverageDamageCurr();
    return strengths;
}

void GameState::ShowCoinsThenCleanUp([[maybe_unused]] int before, [[maybe_unused]] int amount) {
    // TODO(battle): EarnedCoinsEffect::Play with its text, and the rest when it completes
    GameManager::inst->SetGameState(GSt_cleanup::inst);
    // TODO(battle): GUImessage::CancelRemote
}

} // namespace game
