/*
 * Ties the shop's tab to IAP_Controller: showing asks for a shop that is off, hiding for one that
 * is on. The wiggle depends on usability alone, while the badge is polled from the controller in
 * Update.
 */
#include "game/menus/tab_bar/MM_Btn_IAP.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/menus/shop/IAP_Controller.h"

namespace game {
void MM_Btn_IAP::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
    fields.Required("curve_notification", curve_notification);
}

void MM_Btn_IAP::Init() {
    inst = this;
    BaseInit();
}

bool MM_Btn_IAP::CanShowUpThisMenu() const {
    return IAP_Controller::inst->flowChecker().IsOff();
}

bool MM_Btn_IAP::CanHideDownThisMenu() const {
    return IAP_Controller::inst->flowChecker().IsOn();
}

void MM_Btn_IAP::ShowUpThisMenu() {
    IAP_Controller::inst->ShowUp(false);
    SoundPlayer::inst()->PlayMenuOpenClose(true);
}

void MM_Btn_IAP::HideDownThisMenu() {
    IAP_Controller::inst->HideDown(false);
}

void MM_Btn_IAP::CheckAndStartNotif() {
    if (IsUsable()) {
        wiggle.Start();
    }
}

void MM_Btn_IAP::StopNotif() {
    wiggle.Break();
    // Comes after the break, so the icon is not left leaning.
    TiltIcon(0);
    badge->SetActive(false);
}

void MM_Btn_IAP::Update() {
    // An unusable tab is not polled, so the badge that StopNotif hid stays hidden.
    if (IsUsable() && badgePoll.IsDue()) {
        badge->SetActive(IAP_Controller::inst->CanBuySomething());
    }
}

} // namespace game
