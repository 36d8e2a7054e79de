/*
 * Uses one tween for two looks: it scales the element up on entry and fades its graphics on exit.
 * Prepare sets up the entry and leaves the element at no size until ShowUp starts it, while
 * HideDown rewires the same tween for the fade. Prepare has to run before every ShowUp, since
 * HideDown leaves the tween set for leaving.
 */
#include "game/ui/popups/Income_receivedElement.h"

#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float SHOW_DELAY_TIME = 0.14f;
constexpr float SOUND_AT = 0.3f;

} // namespace

void Income_receivedElement::Bind(Fields& fields) {
    fields.Optional("scale", scale);
}

void Income_receivedElement::SetAmountText(const std::string& text) {
    // An element without a text simply ignores the amount.
    if (Text* label = Owner().GetInChildren<Text>(Search::INCLUDE_INACTIVE)) {
        label->SetText(text);
    }
}

void Income_receivedElement::Prepare(int delayID, Action onShowUpComplete) {
    // Undo the last fade first, or its nothing would be taken for the full look.
    parts.SetOpacity(1);
    parts = FadeGroup(Owner());
    Owner().SetLocalScale(0);
    // Index 3 starts 0.42 seconds after ShowUp, which gives the one-after-another entry.
    delay = SHOW_DELAY_TIME * static_cast<float>(delayID);

    tweenShowHide.Break();
    tweenShowHide.onUpdate = [this](float v) { Owner().SetLocalScale(scale * v); };
    tweenShowHide.onComplete = std::move(onShowUpComplete);
    tweenShowHide.tweenEvent.emplace([this] { PlaySound(); }, SOUND_AT);
    tweenShowHide.direction = Tween::Direction::FORWARD;
    tweenShowHide.easing = Easing::OutBack;
}

void Income_receivedElement::ShowUp() {
    tweenShowHide.Start(delay);
}

void Income_receivedElement::HideDown() {
    tweenShowHide.onUpdate = [this](float v) { parts.SetOpacity(v); };
    // Otherwise the last element would call its entry callback again after fading, and Income
    // would go back to waiting.
    tweenShowHide.onComplete = {};
    tweenShowHide.tweenEvent.reset();
    tweenShowHide.direction = Tween::Direction::BACKWARD;
    tweenShowHide.Start();
}

void Income_receivedElement::Park(Node& junkyard) {
    // Stopped first, so a parked element neither plays its sound nor reports that it is in.
    tweenShowHide.Break();
    Owner().SetActive(false);
    Owner().SetParent(&junkyard, false);
}

void Income_receivedElement::PlaySound() const {
    if (playSoundAction) {
        Call(playSoundAction);
    } else {
        SoundPlayer::inst()->PlayPaSound(1.6f);
    }
}

} // namespace game
