#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace desktop {

// Something that the SDK's stand-in puts in front of the game, which stands still meanwhile as it does behind
// another program on a phone. With `seconds` it is a video, and ends by itself; a button or the back key
// closes it at any time.
class SdkOverlay : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    // The handler hears whether it ran its whole time.
    void Open(std::function<void(bool)> handler);

private:
    // Late, so that the game does not wake up to the same press of the back key.
    void LateUpdate() override;

    void ShowProgress();
    void Close();

    std::vector<engine::Ref<engine::Button>> closeButtons;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    float seconds = 0;

    float elapsed = 0;
    std::function<void(bool)> onClosed;
};

} // namespace desktop
