/*
 * Holds the steps that several states share, and keeps nothing between calls: each step asks the
 * player, the enemy or its own parameters afresh and passes the answer on to the banners, the
 * health bar, the ads or the coin effect. Showing the coins is the one step that also moves the
 * game on, through a callback.
 */
#include "game/flow/states/GameState.h"

#include "game/battle/banners/GUImessage.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/battle/input/InputListener.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_cleanup.h"
#include "game/player/PlayerController.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/currency/EarnedCoinsEffect.h"

namespace game {

void GameState::AnnounceFight() {
    PlayerController::inst->Tease();
    GUImessage::inst->ShowFight(EnemyController::inst->IsNeedToPlayGong());
}

// Reads health and armour as they stand at this moment, which is why a revive restores the player
// before its lead-in gets here.
void GameState::ShowHud() {
    const PlayerController& player = *PlayerController::inst;
    HUD_HealthBar_new::inst->Show(player.getHealthPercent(), player.GetArmorPercent(true),
                                  player.getShowArmor());
}

void GameState::ClearInputSlots() {
    InputListener::inst->ClearSlots();
}

void GameState::ActivateBanner() {
    PlayerPrefsController::WriteBannerActivated();
    AdsController::inst->ShowBanner();
}

BattleStrengths GameState::MeasureStrengths() {
    BattleStrengths strengths;
    strengths.playerHealth = PlayerController::inst->healthMax();
    strengths.playerDamage = PlayerController::inst->GetOneStrikeDamage();
    strengths.enemyHealth = EnemyController::inst->getHealthTotal();
    strengths.enemyDamage = EnemyController::inst->GetAverageDamageCurr();
    return strengths;
}

void GameState::ShowCoinsThenCleanUp(int before, int amount) {
    const auto cleanUp = [] {
        GameManager::inst->SetGameState(GSt_cleanup::inst);
        GUImessage::inst->CancelRemote();
    };
    // The state changes when the effect runs the callback. The lambda captures nothing, so it can
    // outlive this call.
    EarnedCoinsEffect::inst->Play(cleanUp, before, amount, true);
}

} // namespace game
