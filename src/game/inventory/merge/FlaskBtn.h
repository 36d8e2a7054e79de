#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/ui/buttons/MyButton.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The inventory's button that opens and closes the merge panel. It is locked while there is nothing to merge.
class FlaskBtn : public Component {
public:
    static inline Ref<FlaskBtn> inst;

    void Bind(Fields& fields) override;
    void Init();

    // Asks the merge panel anew. The look follows at the next UpdateButtonState.
    bool CheckMergeAvailable();
    // With `onInvMenuShowUp` it takes no presses until TryToEnableTutton.
    void UpdateButtonState(bool onInvMenuShowUp);
    void TryToEnableTutton() { btn->SetEnabled(mergeAvailable); }

    void OnMergeMenuClose(bool canMerge);
    void OnFurtherMergeUnavailable() { notif_canMerge->SetActive(false); }
    void OnInvMenuClose();

private:
    void OnClicked();
    void Squash(float progress);

    Ref<MyButton> btn;
    Ref<Node> rt_flask;
    Ref<Node> go_lock; // The whole of the greyed look.
    Ref<Node> notif_canMerge;
    Ref<ParticleSystem> chemPE;
    Curve curve_flask;

    bool mergeAvailable = false;
    TweenValue tween_onClick{0.5f, [this](float progress) { Squash(progress); }};
};

} // namespace game
