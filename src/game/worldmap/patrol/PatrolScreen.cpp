/*
 * Shows the patrol in a panel that opens and closes, and keeps its figures current. Init records
 * the layout and wires the buttons, and ShowUp loads the patrol before the panel appears. From
 * then on each Update has the patrol catch up and redraws from it, so a claim needs no refresh of
 * its own. Place draws the opening and closing from the panel's progress.
 */
#include "game/worldmap/patrol/PatrolScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/values/ClockText.h"
#include "game/ui/buttons/MyButton.h"
#include "game/worldmap/patrol/PatrolEarning_golda.h"
#include "game/worldmap/patrol/PatrolEarning_upCard.h"
#include "game/worldmap/patrol/PatrolShow.h"
#include "game/worldmap/patrol/Patrol_MainButton.h"

namespace game {
namespace {

constexpr float TIME_SHOW_UP = 0.03f;
constexpr float TIME_HIDE_DOWN = 0.017f;

} // namespace

void PatrolScreen::Bind(Fields& fields) {
    fields.Required("patrol", patrol);
    fields.Required("mainButton", mainButton);
    fields.Required("rt_wrapper", rt_wrapper);
    fields.Required("img_darkenScreen_collider", img_darkenScreen_collider);
    fields.Required("btnBck", btnBck);
    fields.Required("topScene", topScene);
    fields.Required("text_timeElapsed", text_timeElapsed);
    fields.Required("go_txtInProgress", go_txtInProgress);
    fields.Required("go_underscore", go_underscore);
    fields.Required("go_txtComplete", go_txtComplete);
    fields.Required("btnClaim", btnClaim);
    fields.Required("text_btnClaim", text_btnClaim);
    fields.Required("text_timer_btnClaim", text_timer_btnClaim);
    fields.Required("color_bntClaim_off", color_bntClaim_off);
    fields.Optional("textClaim_posY_center", textClaim_posY_center);
}

void PatrolScreen::Init() {
    inst = this;
    // This and the label's height below are read here, before Place and Refresh overwrite them.
    darkness = img_darkenScreen_collider->Alpha();
    textClaim_posY_top = text_btnClaim->Owner().AnchoredPosition().y;
    btnBck->onClick = [this] { OnBackPressed(); };
    btnClaim->onClick = [this] { patrol.Claim(); };
    img_darkenScreen_collider->Owner().Require<MyButton>().onClick = [this] { HideDown(); };
    tween_underscore.onRepeat = [this] { go_underscore->SetActive(!go_underscore->IsActiveSelf()); };
    panel.onShown = [this] { topScene->Play(); };
    // Stops the blinking that ShowUp started.
    panel.onHidden = [this] { tween_underscore.Break(); };
    panel.Deact();
    mainButton->Init();
}

bool PatrolScreen::ShowUp() {
    // Refused unless the panel is fully off, so a second call can't restart the opening or reload
    // the patrol.
    if (!panel.IsOff()) {
        return false;
    }
    patrol.Load();
    // Fills in the texts before the panel shows, so that it doesn't open with old ones.
    Refresh();
    tween_underscore.Start();
    panel.Show(TIME_SHOW_UP);
    return true;
}

bool PatrolScreen::HideDown() {
    // A request made during the opening is kept and carried out once the panel is shown. It counts
    // as accepted, hence true.
    if (panel.PutOffUntilShown([this] { HideDown(); })) {
        return true;
    }
    if (!panel.IsOn()) {
        return false;
    }
    panel.Hide(TIME_HIDE_DOWN);
    return true;
}

void PatrolScreen::OnBackPressed() {
    // HideDown would accept a press during the opening, so IsOn is tested first: the back button
    // does nothing then, while a tap on the dark area is put off.
    if (panel.IsOn() && HideDown()) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

void PatrolScreen::Place(float progress) {
    // OutBack overshoots full size before settling, while InQuad has no overshoot. The darkness
    // follows the plain progress, so it doesn't exceed its recorded alpha.
    rt_wrapper->SetLocalScale(panel.IsHiding() ? Easing::InQuad(progress) : Easing::OutBack(progress));
    img_darkenScreen_collider->SetAlpha(darkness * progress);
}

void PatrolScreen::Update() {
    patrol.Check();
    Refresh();
}

void PatrolScreen::Refresh() {
    const TimeSpan elapsed = patrol.Elapsed();
    text_timeElapsed->SetText(
        fmt::format("{:02}时 {:02}分 {:02}秒", elapsed.Hours(), elapsed.Minutes(), elapsed.Seconds()));

    const bool isRunning = !patrol.IsComplete();
    go_txtInProgress->SetActive(isRunning);
    go_txtComplete->SetActive(!isRunning);
    text_timer_btnClaim->Owner().SetActive(isRunning);
    text_timer_btnClaim->SetText(HoursMinutesAndSeconds(patrol.Remaining()));
    // Without the timer the label has the button to itself and moves to the centre height.
    text_btnClaim->Owner().SetAnchoredPosition({0, isRunning ? textClaim_posY_top : textClaim_posY_center});

    // Follows CanClaim and not isRunning, so the button can work while the timer is still counting
    // down.
    btnClaim->SetEnabled(patrol.CanClaim());
    const Color color = patrol.CanClaim() ? Color() : color_bntClaim_off;
    btnClaim->Owner().Require<Image>().SetColor(color);
    text_btnClaim->SetColor(color);
    text_timer_btnClaim->SetColor(color);
}

} // namespace game
