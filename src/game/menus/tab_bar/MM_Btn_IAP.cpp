#include "game/menus/tab_bar/MM_Btn_IAP.h"

#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float WIGGLE_PAUSE = 1.681f;

} // namespace

void MM_Btn_IAP::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
    fields.Required("curve_notification", curve_notification);
}

void MM_Btn_IAP::Init() {
    inst = this;
    wiggle.looping = Tween::Looping::REPEAT;
    wiggle.SetDelay(WIGGLE_PAUSE);
    BaseInit();
}

bool MM_Btn_IAP::CanShowUpThisMenu() const {
    return true; // TODO(menus): shop off
}

bool MM_Btn_IAP::CanHideDownThisMenu() const {
    return true; // TODO(menus): shop on
}

void MM_Btn_IAP::ShowUpThisMenu() {
    // TODO(menus): shop show
    SoundPlayer::inst()->PlayMenuOpenClose(true);
}

void MM_Btn_IAP::HideDownThisMenu() {
    // TODO(menus): shop hide
}

void MM_Btn_IAP::CheckAndStartNotif() {
    if (IsUsable()) {
        wiggle.Start();
    }
}

void MM_Btn_IAP::StopNotif() {
    wiggle.Break();
    TiltIcon(0);
    badge->SetActive(false);
}

void MM_Btn_IAP::Update() {
    if (IsUsable() && badgePoll.IsDue()) {
        // TODO(menus): shop badge
    }
}

} // namespace game
