/*
 * Tells the engine's component registry which component types the battle has. The types go in as
 * template arguments and no object is passed, so this is a plain list, split over several calls by
 * subject.
 */
#include "game/battle/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/banners/GUImessage.h"
#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/buttons/ButtonUpgrade.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ChargeFill.h"
#include "game/battle/controls/ControlButton.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/battle/controls/ControlButtonMover.h"
#include "game/battle/controls/ControlButtonWobble.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/controls/HintArrowParent.h"
#include "game/battle/controls/HintArrows.h"
#include "game/battle/currency/CoreItem.h"
#include "game/battle/currency/CoreItemsController.h"
#include "game/battle/currency/EarnedMedalsEffect.h"
#include "game/battle/effects/AmbientTrails.h"
#include "game/battle/effects/DarkenScreen.h"
#include "game/battle/effects/EnemyHitAddVFX.h"
#include "game/battle/effects/LoadScreen.h"
#include "game/battle/effects/ReviveParticles.h"
#include "game/battle/effects/SlowMoFX.h"
#include "game/battle/hud/DamageText.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/battle/hud/HealthBar.h"
#include "game/battle/hud/HitCross.h"
#include "game/battle/hud/Idle_Control.h"
#include "game/battle/hud/Info.h"
#include "game/battle/hud/LVL_txt.h"
#include "game/battle/hud/RoundsCounter.h"
#include "game/battle/hud/Scope.h"
#include "game/battle/hud/TrailingBar.h"
#include "game/battle/hud/WindUpMarks.h"
#include "game/battle/input/InputListener.h"
#include "game/battle/input/MainScreenButtonsController.h"
#include "game/battle/level_end/MenuGamover.h"
#include "game/battle/level_end/MenuGamover_Win.h"
#include "game/battle/level_end/Menu_Gamover_Fail.h"
#include "game/battle/level_end/ReviveTimer.h"
#include "game/battle/level_end/RewardMultiplier.h"
#include "game/battle/level_end/Riser.h"
#include "game/battle/spectators/StickmenController.h"

namespace game {

// A new battle component needs its header included above and its type added to one of these calls.
// A type whose header is missing fails to compile here.
void RegisterBattleComponents() {
    ComponentRegistry::Add<InputListener, MainScreenButtonsController>();
    // The eight types from the controls folder, hint arrows and charge fill included.
    ComponentRegistry::Add<ControlButtonsController, ControlButton, ControlButtonAttack, ControlButtonMover,
                           ControlButtonWobble, HintArrows, HintArrowParent, ChargeFill>();
    // The eleven types from the hud folder.
    ComponentRegistry::Add<HUD_HealthBar_new, HealthBar, TrailingBar, DamageText, WindUpMarks, Idle_Control,
                           Scope, HitCross, RoundsCounter, LVL_txt, Info>();
    // The groups do not follow the folders strictly: the banner stands here with two types from
    // effects, and the other four of that folder have the next call.
    ComponentRegistry::Add<GUImessage, DarkenScreen, LoadScreen>();
    ComponentRegistry::Add<EnemyHitAddVFX, ReviveParticles, SlowMoFX, AmbientTrails>();
    // Background has no include of its own and comes in through BackgroundController.h.
    // CameraShake likewise relies on one of the other headers.
    ComponentRegistry::Add<MainCamera, CameraShake, Background, BackgroundController>();
    // Stickman and StickmanHat also arrive through another header, so removing an include that
    // looks unused can break this list.
    ComponentRegistry::Add<Stickman, StickmanHat, StickmenController>();
    ComponentRegistry::Add<ButtonPlay, ButtonRepair, ButtonUpgrade>();
    ComponentRegistry::Add<CoreItem, CoreItemsController, EarnedMedalsEffect>();
    ComponentRegistry::Add<MenuGamover, MenuGamover_Win, Menu_Gamover_Fail>();
    // These three come from level_end, like the menus in the call before.
    ComponentRegistry::Add<RewardMultiplier, ReviveTimer, Riser>();
}

} // namespace game
