/*
 * Ties the frozen clock and the shared showExit flag to the panel's visibility rather than to its
 * buttons. Both buttons end by deactivating the owner node, and OnDisable then undoes what
 * OnEnable set, so neither button has to thaw the game itself.
 */
#include "game/publishing/exit/ExitGamePanel.h"

#include "engine/platform/NativeBridge.h"
#include "engine/ui/Button.h"
#include "game/core/TimeScaleHandler.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/Platform.h"

namespace game {

void ExitGamePanel::Bind(Fields& fields) {
    fields.Required("confirm", confirm);
    fields.Required("cancel", cancel);
}

void ExitGamePanel::OnCreate() {
    confirm->onClick = [this] { SureBtnClick(); };
    cancel->onClick = [this] { CancleBtnClick(); };
}

void ExitGamePanel::OnEnable() {
    TimeScaleHandler::Freeze();
    NX::GameCtrl::showExit = true;
    SoundPlayer::inst()->PlayMenuOpenClose(true);
}

void ExitGamePanel::OnDisable() {
    TimeScaleHandler::Thaw();
    NX::GameCtrl::showExit = false;
}

void ExitGamePanel::SureBtnClick() {
    // Elsewhere than on Android, confirming only closes the panel.
    if (NativeBridge::Current().IsAndroid()) {
        NX::Platform::ApplicationExit();
    }
    Owner().SetActive(false);
}

void ExitGamePanel::CancleBtnClick() {
    SoundPlayer::inst()->PlayMenuOpenClose(false);
    Owner().SetActive(false);
}

} // namespace game
