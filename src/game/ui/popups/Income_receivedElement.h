#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/ui/panels/FadeGroup.h"

namespace game {

// One thing in the received-items popup. It belongs to the screen that grants it, which fills in its
// picture and amount and may show it again and again.
class Income_receivedElement : public Component {
public:
    void Bind(Fields& fields) override;

    // Writes its first text.
    void SetAmountText(const std::string& text);

    // Runs as the pop-in begins, after its wait for the elements before it.
    void OnShowUpStart(Action onShowUpStart) {
        tweenShowHide.onStartDelayComplete = std::move(onShowUpStart);
    }

    // Played during the pop-in in place of the usual pop.
    Action playSoundAction;

    // For the popup.
    void Prepare(int delayID, Action onShowUpComplete);
    void ShowUp();
    void HideDown();
    void Park(Node& junkyard);

private:
    void PlaySound() const;

    float scale = 1;

    float delay = 0;
    FadeGroup parts;
    TweenValue tweenShowHide{0.3f};
};

} // namespace game
