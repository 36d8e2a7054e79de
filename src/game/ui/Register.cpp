/*
 * Hands the component types of the game's UI to the component registry in one function: first the
 * button, the popups and the offer timer, then the currency counters and rewards, then the strip
 * and the white screen effects, and last the remaining effects.
 */
#include "game/ui/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/banners/AreaClearedFX.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/cooldown/OfferCooldownTimer.h"
#include "game/ui/currency/CoresGUI.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/EarnedCoresEffect.h"
#include "game/ui/currency/EarnedText.h"
#include "game/ui/currency/FlyingReward.h"
#include "game/ui/currency/GoldaGUI.h"
#include "game/ui/effects/BlessRays.h"
#include "game/ui/effects/BulletHitFX.h"
#include "game/ui/effects/EnergyShieldPart.h"
#include "game/ui/effects/KaboomFx.h"
#include "game/ui/effects/KnockedOutEffect.h"
#include "game/ui/effects/PunchFX.h"
#include "game/ui/effects/SparksPE.h"
#include "game/ui/effects/StunnedEffect.h"
#include "game/ui/effects/WhiteNoise.h"
#include "game/ui/effects/WhiteScreenLightning.h"
#include "game/ui/popups/Income.h"
#include "game/ui/popups/Income_receivedElement.h"
#include "game/ui/popups/OopsMsg.h"
#include "game/ui/popups/SaveNotice.h"

namespace game {

void RegisterUiComponents() {
    ComponentRegistry::Add<MyButton, Income, Income_receivedElement, OopsMsg, SaveNotice,
                           OfferCooldownTimer>();
    // EarnedCurrencyEffect is not listed, since its pure virtual methods keep it from being
    // created by itself; its two derived types stand here instead. CurrencyCounter is likewise
    // present only through its counters.
    ComponentRegistry::Add<GoldaGUI, CoresGUI, EarnedText, FlyingReward, EarnedCoinsEffect,
                           EarnedCoresEffect>();
    // AreaClearedFX stands for its base TextStrip, whose Open is protected and so needs a derived
    // type to call it.
    ComponentRegistry::Add<AreaClearedFX, WhiteNoise, WhiteScreenLightning>();
    ComponentRegistry::Add<PunchFX, BulletHitFX, SparksPE, KaboomFx, KnockedOutEffect, StunnedEffect,
                           BlessRays, EnergyShieldPart>();
}

} // namespace game
