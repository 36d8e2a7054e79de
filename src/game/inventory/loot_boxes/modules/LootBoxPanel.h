#pragma once

#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// What may stand below the boxes: a buy module, or the panel that opens owned boxes. It can wait for the
// camera before it comes in, and rattles when its box lands.
class LootBoxPanel : public Component {
public:
    void Bind(Fields& fields) override;

    const FlowChecker& flowChecker() const { return flow; }
    bool isInTransition() const { return flow.IsShowing() || flow.IsHiding(); }

    void HideDown();
    void Deact();
    void OnLootBoxTouchesFloor();

protected:
    static constexpr float SHOW_TIME = 0.28f;

    // Counts as showing from now on, and as off again when `show` is called.
    void ShowAfterDelay(Action show);
    void BeginShowing();
    // For when the last button has arrived or left.
    void Settle();
    bool AcceptsClicks() const;

    virtual void Leave() = 0;
    virtual void OnShown() {}

    Ref<Node> rt_btn; // The main button, or a block of them.

private:
    void Shake(float progress);

    Curve curve_shake;

    FlowChecker flow;
    TweenValue tweenShowUpDelay{0.5f};
    TweenValue tweenShake{0.4f, [this](float progress) { Shake(progress); }};
};

} // namespace game
