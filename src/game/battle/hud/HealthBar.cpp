/*
 * Keeps one bar over the current enemy. ShowUp fills it in at zero size and leaves a routine to
 * open it. While the panel is on, LateUpdate first eases the owner node after the target and then
 * places, turns and scales the billboard node to suit the camera. Growth moves the bar's node and
 * a hit's shake moves another, so the two can overlap.
 */
#include "game/battle/hud/HealthBar.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/banners/GUImessage.h"
#include "game/battle/hud/DamageText.h"
#include "game/battle/hud/TrailingBar.h"
#include "game/battle/hud/WindUpMarks.h"
#include "game/publishing/GameCtrl.h"
#include "game/ui/input/GUI_Parent.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.3f;
// Where the bar grows from and shrinks to, in the units of its holder, which the bar's own scale sets.
constexpr Vec3 POS_HIDDEN{0, 1, 0};
constexpr float FOLLOW_RATE = 2;
constexpr float LOWEST_Y = 4;
constexpr float SHAKE_REACH = 0.125f;
constexpr float DAMAGE_Y_DEFAULT = 29.6f;
constexpr float DAMAGE_Y_PVP = 60; // Above the nickname.

} // namespace

int HealthBar::ShownPoints(float percent, float hpMax) {
    // A sliver of health still reads 1: 0.004 of 100 is 0.4, which would round to 0.
    return std::max(RoundToInt(percent * hpMax), percent > 0 ? 1 : 0);
}

void HealthBar::Bind(Fields& fields) {
    fields.Required("billboard", billboard);
    fields.Required("shaken", shaken);
    fields.Required("bar", bar);
    fields.Required("tmpMain", tmpMain);
    fields.Required("damageText", damageText);
    fields.Required("marks", marks);
    fields.Required("nicknameTMP", nicknameTMP);
    fields.Required("crown_go", crown_go);
    fields.Required("skull_go", skull_go);
    fields.Required("headroom", headroom);
    fields.Required("sideroom", sideroom);
    fields.Required("fillGradient", fillGradient);
    fields.Required("curveOnHit", curveOnHit);
}

void HealthBar::OnCreate() {
    inst = this;
    panel.node = &bar->Owner();
    // Read before anything calls Grow, which overwrites this scale. FaceCamera also divides by it.
    scaleStd = bar->Owner().LocalScale();
    tweenOnHit.onStart = [this] { shakeSign = Tween::RandomBoolean() ? -1 : 1; };
    SetUnvisible();
}

void HealthBar::ShowUp(bool pvp, Node* target, Vec3 offset, float newHpMax, float val, bool vip, bool boss) {
    targetTransform = target;
    targetOffset = offset;
    Owner().SetPosition(targetTransform->Position() + offset);
    // Has to precede SetVal, which works out the number on the bar from it.
    hpMax = newHpMax;
    SetVal(val, false, 0, HitKind::PLAIN);

    nicknameTMP->Owner().SetActive(pvp);
    if (pvp) {
        nicknameTMP->SetText(NX::GameCtrl::GetPlayerName());
    }
    damageText->SetStartY(pvp ? DAMAGE_Y_PVP : DAMAGE_Y_DEFAULT);
    crown_go->SetActive(vip);
    skull_go->SetActive(boss);
    SetFightProgressUiVis(true);

    Grow(0);
    // A wait left from an earlier ShowUp would open the panel as well.
    growing.Stop();
    growing = StartRoutine(GrowAfterTheBanner());
}

Routine HealthBar::GrowAfterTheBanner() {
    while (GUImessage::inst && GUImessage::inst->Announces(GUImessage::MsgSpecialType::FIGHT)) {
        co_await NextFrame();
    }
    panel.Show(SHOW_TIME, Easing::InOutQuad);
}

void HealthBar::HideDown(float time) {
    growing.Stop();
    // With the target let go, the bar shrinks where it stands and no longer reads the enemy's
    // node.
    targetTransform = nullptr;
    panel.Hide(time, Easing::InOutQuad);
}

void HealthBar::SetUnvisible() {
    growing.Stop();
    panel.Deact();
    SetFightProgressUiVis(false);
}

void HealthBar::SetFightProgressUiVis(bool vis) {
    marks->Clear();
    marks->Owner().SetActive(vis);
}

void HealthBar::SetVal(float percent, bool hit, float damage, HitKind dmgType) {
    percent = Clamp01(percent);
    bar->SetColor(fillGradient.Evaluate(percent));
    tmpMain->SetText(std::to_string(ShownPoints(percent, hpMax)));
    // A value set without a hit takes effect at once, and its damage and kind are ignored.
    if (!hit) {
        bar->Set(percent);
        return;
    }
    bar->DropTo(percent, Easing::OutQuad);
    tweenOnHit.Start();
    damageText->Add(damage, dmgType);
}

void HealthBar::SetProgress(bool up, float time) {
    // Idle_Control can call this while the bar is hidden, and then the row is switched off too.
    marks->Owner().SetActive(!panel.IsOff());
    if (panel.IsOff()) {
        return;
    }
    if (up) {
        marks->Fill(time);
    } else {
        marks->Drain();
    }
}

void HealthBar::LateUpdate() {
    if (panel.IsOff()) {
        return;
    }
    if (targetTransform) {
        FollowTarget();
    }
    if (const Camera* camera = Camera::Main()) {
        FaceCamera(*camera);
    }
}

void HealthBar::FollowTarget() {
    const Vec3 goal = targetTransform->Position() + targetOffset;
    // In a frame of 0.02 s the bar covers 4 percent of the way left. The clamp stops frames longer
    // than half a second from carrying it past the goal.
    Vec3 position = Lerp(Owner().Position(), goal, Clamp01(FOLLOW_RATE * Time::Delta()));
    position.y = std::max(position.y, LOWEST_Y);
    Owner().SetPosition(position);
}

// The bar keeps level and of one size on the screen, and stays clear of the player's own bar: on a wide
// screen the lunge of a punch would carry it out of sight just as it shows the damage.
void HealthBar::FaceCamera(const Camera& camera) {
    Vec3 onScreen = camera.WorldToScreen(Owner().Position());
    // A point behind the camera has no usable place on the screen, so the billboard stays as it
    // was.
    if (onScreen.z <= 0) {
        return;
    }
    // The margins are in canvas units: at a ratio of 0.5 a unit is 2 pixels, and a headroom of 100
    // keeps 200 pixels clear.
    const float pixelsPerUnit = 1 / GUI_Parent::canvasToScreenRezRatio();
    onScreen.y = std::min(onScreen.y, Screen::Height() - headroom * pixelsPerUnit);
    const float side = sideroom * pixelsPerUnit;
    // On a screen too narrow for both margins, the left one wins.
    onScreen.x = std::max(side, std::min(onScreen.x, Screen::Width() - side));
    const Vec3 place = camera.ScreenToWorld(onScreen);
    // The length in the world of one canvas unit at the bar's depth, which grows with distance and
    // so cancels perspective.
    const float unit = glm::distance(place, camera.ScreenToWorld(onScreen + RIGHT_AXIS * pixelsPerUnit));

    // Only the billboard takes the limited place. The owner keeps the followed one, so the limits
    // do not disturb the next step of FollowTarget.
    billboard->SetPosition(place);
    billboard->SetRotation(camera.Owner().Rotation());
    // Dividing takes out the bar's own scale: a unit of 0.02 and a scale of 0.01 give 2, and 2 *
    // 0.01 is 0.02 again.
    billboard->SetLocalScale(unit / scaleStd.x);
}

void HealthBar::Grow(float shown) {
    bar->Owner().SetLocalPosition(POS_HIDDEN * (1 - shown));
    bar->Owner().SetLocalScale(scaleStd * shown);
}

void HealthBar::Shake(float progress) {
    const float swing = curveOnHit.Evaluate(progress) * SHAKE_REACH * shakeSign;
    shaken->SetLocalPosition({swing, -swing, 0});
}

} // namespace game
