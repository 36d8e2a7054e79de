#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/flow/states/GameState.h"

namespace game {

class AdsController;
class BackgroundController;
class ButtonPlay;
class ButtonRepair;
class InventoryMenu;
class CoresGUI;
class GoldaGUI;
class Income;
class LootBoxesMenuController;
class MedalTournament;
class PVPscreenMenu;
class MainCamera;
class EnemyController;
class HUD_HealthBar_new;
class IAP_Controller;
class NewMainMenu;
class NotificationController;
class ObservableParent;
class PatrolScreen;
class PlanetsMenu;
class PlayerController;
class PlayerCustomizer;
class TweenController;
class UpgradeCardsController;

// The composition root: it initialises the game's controllers in one fixed order and holds the current
// game state. It stands last in the scene, so that every other active component has been created and
// started before it does either.
class GameManager : public Component {
public:
    static inline Ref<GameManager> inst;

    void Bind(Fields& fields) override;

    // Enters `state` inside the call, unless it is current already.
    void SetGameState(GameState& state);
    GameStateType GetGameState() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void InitControllers();
    // Answers what the fights and the screens ask of the game's loop.
    void ListenToRequests();
    // Passes on what one part of the game announces to another that shows it.
    void WireFeatures();

    GameState* currentGameState = nullptr;
    std::vector<Subscription> subscriptions;

    Ref<TweenController> tweenController;
    Ref<BackgroundController> backgroundController;
    Ref<PlayerController> playerController;
    Ref<PlayerCustomizer> playerCustomizer;
    Ref<ObservableParent> observableParent;
    // Screens that stay inactive in the scene until their turn in the start-up comes.
    Ref<Node> go_menuGameoverAds;
    Ref<Node> go_inventorySystem;
    Ref<Node> go_lootBoxesMenu;
    Ref<UpgradeCardsController> upCardsController;
    Ref<MainCamera> mainCamera;
    Ref<EnemyController> enemyController;
    Ref<InventoryMenu> inventoryMenu;
    Ref<AdsController> adsController;
    Ref<NotificationController> notificationController;
    Ref<IAP_Controller> iapController;
    Ref<NewMainMenu> newMainMenu;
    Ref<Income> income;
    Ref<LootBoxesMenuController> lootBoxesMenuController;
    Ref<PatrolScreen> patrolScreen;
    Ref<PlanetsMenu> planetsMenu;
    Ref<MedalTournament> medalTournament;
    Ref<PVPscreenMenu> pvpScreenMenu;
    Ref<GoldaGUI> goldaGUI;
    Ref<CoresGUI> coresGUI;
    Ref<ButtonPlay> buttonPlay;
    Ref<ButtonRepair> buttonRepair;
    Ref<HUD_HealthBar_new> healthBar;
};

} // namespace game
