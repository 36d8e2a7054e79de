/*
 * Starts the boot on creation and loads the scene once the boot is done.
 */
#include "game/publishing/boot/SDKStarter.h"

#include "game/publishing/boot/GameBoot.h"
#include "game/publishing/statistics/MyGameTj.h"

namespace game {

void SDKStarter::OnCreate() {
    // The boot can outlast this component, so the callback tests its Ref before using it.
    NX::GameBoot::LoadGame([self = Ref(this)] {
        if (self && !self->scene.empty()) {
            self->StartRoutine(self->EnterGame());
        }
    });
}

Routine SDKStarter::EnterGame() {
    NX::MyGameTj::LoadingShow();
    const std::shared_ptr<SceneLoad> load = Scene::Load(scene);
    load->AllowActivation(false);
    co_await NextFrame();
    load->AllowActivation(true);
}

} // namespace game
