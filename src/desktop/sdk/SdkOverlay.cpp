/*
 * Counts unscaled time while the overlay is open, and closes it on a button, the back key or, for
 * a video, when its seconds have run out. Bind fetches the widgets, Open stores the handler and
 * suspends the rest of the scene, and every way out goes through Close, which resumes it. A stored
 * handler is what marks the overlay as open.
 */
#include "desktop/sdk/SdkOverlay.h"

#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace desktop {

using namespace engine;

void SdkOverlay::Bind(Fields& fields) {
    fields.Required("closeButtons", closeButtons);
    if (fields.Optional("seconds", seconds)) {
        fields.Required("countdown", countdown);
        fields.Required("progress", progress);
    }
}

void SdkOverlay::Open(std::function<void(bool)> handler) {
    onClosed = std::move(handler);
    for (const Ref<Button>& button : closeButtons) {
        button->onClick = [this] { Close(); };
    }
    Scene::SuspendAllBut(Owner());
}

void SdkOverlay::LateUpdate() {
    if (!onClosed) {
        return;
    }
    // The cap keeps one long frame from using up a video's time at once.
    elapsed += std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    const bool isVideo = seconds > 0;
    if (Input::WasKeyPressed(Key::BACK) || (isVideo && elapsed >= seconds)) {
        Close();
    } else if (isVideo) {
        ShowProgress();
    }
}

void SdkOverlay::ShowProgress() {
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
    progress->SetAmount(elapsed / seconds);
}

void SdkOverlay::Close() {
    Scene::Resume();
    Owner().Destroy();
    // With seconds at 0 the comparison holds from the start, so closing a page reports true.
    CallOnce(onClosed, elapsed >= seconds);
}

} // namespace desktop
