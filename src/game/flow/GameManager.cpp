/*
 * Starts the game up and then switches between its states. OnCreate subscribes to the requests of
 * GameLoop and initialises the controllers; OnStart sets up the main menu and enters the first
 * state. From then on control arrives through the subscriptions or through states that call
 * SetGameState themselves. GameLoop carries the shared data: the current state's type and the
 * development flag, which also unlocks the debug keys.
 */
#include "game/flow/GameManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/core/tween/Tween.h"
#include "game/core/tween/TweenController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/states/GSt_init.h"
#include "game/flow/states/GSt_levelLost.h"
#include "game/flow/states/GSt_lvlComplete.h"
#include "game/flow/states/GSt_prepare.h"
#include "game/flow/states/GSt_revive.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/inventory/items/InventoryMenu.h"
#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/menus/notifications/NotificationController.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/publishing/ads/AdsController.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/names/FakeNames.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/ui/currency/CoresGUI.h"
#include "game/ui/currency/GoldaGUI.h"
#include "game/ui/popups/Income.h"
#include "game/ui/popups/OopsMsg.h"
#include "game/worldmap/patrol/PatrolScreen.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

// Debug keys for the speed of the game. Space toggles between a halt and normal speed, and does
// not remember a slower or faster scale: from 0.2 it goes to 0, and the next press gives 1.
void HandleTimeKeys() {
    static constexpr std::pair<Key, float> SCALES[] = {{Key::P, 1},    {Key::O, 0.333f}, {Key::I, 0.2f},
                                                       {Key::U, 0.1f}, {Key::Y, 0.05f},  {Key::L, 7}};
    if (Input::WasKeyPressed(Key::SPACE)) {
        Time::SetScale(Time::Scale() == 0 ? 1 : 0);
        // The halt has the frame to itself, so a scale key pressed together with space is ignored.
        return;
    }
    for (const auto& [key, scale] : SCALES) {
        if (Input::WasKeyPressed(key)) {
            TimeScaleHandler::SetTimeScale(scale);
        }
    }
}

} // namespace

void GameManager::Bind(Fields& fields) {
    fields.Required("tweenController", tweenController);
    fields.Required("backgroundController", backgroundController);
    fields.Required("playerController", playerController);
    fields.Required("playerCustomizer", playerCustomizer);
    fields.Required("observableParent", observableParent);
    fields.Required("mainCamera", mainCamera);
    fields.Required("go_menuGameoverAds", go_menuGameoverAds);
    fields.Required("go_inventorySystem", go_inventorySystem);
    fields.Required("go_lootBoxesMenu", go_lootBoxesMenu);
    fields.Required("enemyController", enemyController);
    fields.Required("upCardsController", upCardsController);
    fields.Required("inventoryMenu", inventoryMenu);
    fields.Required("adsController", adsController);
    fields.Required("notificationController", notificationController);
    fields.Required("iapController", iapController);
    fields.Required("newMainMenu", newMainMenu);
    fields.Required("income", income);
    fields.Required("lootBoxesMenuController", lootBoxesMenuController);
    fields.Required("patrolScreen", patrolScreen);
    fields.Required("planetsMenu", planetsMenu);
    fields.Required("medalTournament", medalTournament);
    fields.Required("pvpScreenMenu", pvpScreenMenu);
    fields.Required("goldaGUI", goldaGUI);
    fields.Required("coresGUI", coresGUI);
    fields.Required("buttonPlay", buttonPlay);
    fields.Required("buttonRepair", buttonRepair);
    fields.Required("healthBar", healthBar);
}

void GameManager::OnCreate() {
    // A second manager, such as one from a scene loaded again, removes its own node. It has to
    // leave before subscribing, or each request would be answered twice.
    if (inst) {
        Owner().Destroy();
        return;
    }
    Scene::KeepAcrossLoads(Owner());
    GameLoop::isEditor = Device::IsDevelopment();
    // Set before the controllers are initialised, so that code they call can already reach the
    // manager through inst.
    inst = this;
    TweenController::SetRunHost(*this);
    // Subscribing comes before the controllers' Init, so a request raised during the start-up
    // finds its listener.
    ListenToRequests();
    WireFeatures();
    InitControllers();
}

void GameManager::ListenToRequests() {
    // Builds a handler that enters the given state. The state is looked up here, while
    // subscribing, and held by reference, so it must live as long as the subscription does.
    const auto enter = [this](GameState& state) { return [this, &state] { SetGameState(state); }; };
    subscriptions.push_back(GameLoop::playPressed.Subscribe(GSt_prepare::OnPlayButtonPressed));
    subscriptions.push_back(GameLoop::menuAsked.Subscribe(GSt_prepare::ShowMainMenu));
    subscriptions.push_back(GameLoop::fightWon.Subscribe(enter(GSt_lvlComplete::inst)));
    subscriptions.push_back(GameLoop::fightLost.Subscribe(enter(GSt_levelLost::inst)));
    subscriptions.push_back(GameLoop::retryPressed.Subscribe(GSt_levelLost::OnButtonRetryPressed));
    subscriptions.push_back(GameLoop::reviveTaken.Subscribe(enter(GSt_revive::inst)));
    // The coins of the win screen travel with the event. This does not change the state by itself;
    // the win state settles the payment first.
    subscriptions.push_back(GameLoop::nextPressed.Subscribe(
        [](int coins) { GSt_lvlComplete::inst->OnButtonNextPressed(coins); }));
}

void GameManager::WireFeatures() {
    subscriptions.push_back(AdsController::videoNotReady.Subscribe([](std::optional<float> y) {
        // An announcement without a height of its own falls back to the message's standard
        // position.
        OopsMsg::inst->ShowUp(OopsMsg::ADS_OOPS, OopsMsg::DEFAULT_TIME, y.value_or(OopsMsg::stdStartY));
    }));
}

// The order matters: the shared services come first, then the arena and the player, then the
// menus, and the currency displays and battle buttons last. Keep a new controller behind those it
// reads from.
void GameManager::InitControllers() {
    adsController->Init(); // First, since every layout asks it.

    PlayerPrefsController::Init();
    VibrationUnit::Init();
    TimeScaleHandler::Init();
    tweenController->Init();

    enemyController->Init();
    backgroundController->Init();
    playerController->Init();
    playerCustomizer->Init();
    mainCamera->Init();
    observableParent->Init();
    go_menuGameoverAds->SetActive(true);

    upCardsController->Init();
    notificationController->Init();
    iapController->Init();
    income->Init();
    // The inventory and loot box nodes are switched on just before their menus are initialised,
    // since they are inactive in the scene until now.
    go_inventorySystem->SetActive(true);
    inventoryMenu->Init();
    go_lootBoxesMenu->SetActive(true);
    lootBoxesMenuController->Init();

    patrolScreen->Init();
    FakeNames::Init();
    planetsMenu->Init();
    medalTournament->Init();
    pvpScreenMenu->Init();

    goldaGUI->Init();
    coresGUI->Init();
    buttonPlay->Init();
    buttonRepair->Init();
    healthBar->Init();
}

void GameManager::OnStart() {
    // Has to precede the first state: GSt_init moves on to prepare within the same call, and
    // prepare may already open this menu.
    newMainMenu->Init();
    SetGameState(GSt_init::inst);
}

void GameManager::Update() {
    if (GameLoop::isEditor) {
        HandleTimeKeys();
    }
}

void GameManager::SetGameState(GameState& state) {
    // The new state is stored before Apply runs, because Apply may switch again. GSt_init does:
    // prepare becomes current inside the nested call, and storing afterwards would put init back
    // over it. The comparison also drops a repeated request, so a second fightLost in the lost
    // state does not run the defeat twice.
    if (std::exchange(currentGameState, &state) != &state) {
        GameLoop::state = state.stateType;
        state.Apply();
    }
}

GameStateType GameManager::GetGameState() const {
    return GameLoop::State();
}

} // namespace game
