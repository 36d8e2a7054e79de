/*
 * Opens and closes the prize table by driving a SlidingPanel, which calls Place with how far it is
 * shown. Init takes the resting scale and alpha from the scene, and Place multiplies them. The
 * decorative effects start with the opening and stop once the panel is hidden.
 */
#include "game/pvp/league/WeeklyPrizesPopup.h"

#include "engine/ui/Image.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/TournamentDecoFX.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.4f;
constexpr float HIDE_TIME = 0.18f;
constexpr float FX_DELAY_MAX = 2;

} // namespace

void WeeklyPrizesPopup::Bind(Fields& fields) {
    fields.Required("rt", rt);
    fields.Required("closeBtn_main", closeBtn_main);
    fields.Required("img_darkenCollider", img_darkenCollider);
    fields.Optional("fxItems", fxItems);
}

void WeeklyPrizesPopup::Init() {
    // Must be read before Place first runs, as Place overwrites both values.
    stdScale = rt->LocalScale().x;
    darkenAlpha = img_darkenCollider->Alpha();
    closeBtn_main->onClick = [this] { OnCloseTapped(); };
    img_darkenCollider->Owner().Require<MyButton>().onClick = [this] { OnCloseTapped(); };
    for (const Ref<TournamentDecoFX>& fx : fxItems) {
        fx->Init();
    }
    panel.onHidden = [this] {
        for (const Ref<TournamentDecoFX>& fx : fxItems) {
            fx->StopFX();
        }
    };
    panel.Deact();
}

void WeeklyPrizesPopup::OnCloseTapped() {
    if (HideDown(false)) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

bool WeeklyPrizesPopup::ShowUp() {
    if (!panel.IsOff()) {
        return false;
    }
    for (const Ref<TournamentDecoFX>& fx : fxItems) {
        fx->StartFX(FX_DELAY_MAX);
    }
    panel.Show(SHOW_TIME);
    return true;
}

bool WeeklyPrizesPopup::HideDown(bool forceToClose) {
    if (panel.IsShowing()) {
        if (forceToClose) {
            Deact();
        } else {
            // The close is put off, yet the result is still true, so the click sounds at the tap.
            panel.PutOffUntilShown([this] { HideDown(false); });
        }
        return true;
    }
    // Off or already hiding: a repeated tap is refused and makes no sound.
    if (!panel.IsOn()) {
        return false;
    }
    panel.Hide(HIDE_TIME);
    PVPscreenMenu::inst->RestartWeeklyPrizesPE();
    return true;
}

void WeeklyPrizesPopup::Deact() {
    panel.Deact();
    for (const Ref<TournamentDecoFX>& fx : fxItems) {
        fx->StopFX();
    }
}

void WeeklyPrizesPopup::Place(float shown) {
    // OutBack overshoots the full size while opening. When hiding, a `shown` of 0.5 gives a
    // quarter of the scale but half of the darkening.
    rt->SetLocalScale(stdScale * (panel.IsHiding() ? Easing::InQuad(shown) : Easing::OutBack(shown)));
    img_darkenCollider->SetAlpha(darkenAlpha * shown);
}

} // namespace game
