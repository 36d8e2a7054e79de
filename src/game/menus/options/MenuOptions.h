#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/InputArea.h"
#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenValue.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

class MO_button;

// The cog, and the short list of switches that unfolds below it. A first tap unfolds the list; a tap on the
// cog while it is open leads on to the settings; a press anywhere else folds it up again.
class MenuOptions : public Component {
public:
    static inline Ref<MenuOptions> inst;

    void Bind(Fields& fields) override;

    // Folds the list up if it is open, and only then.
    void Hide_Inner();
    // Lays the list out as open as `val` says, from 0 folded to 1 open.
    void SetDiffering(float val);

    bool IsInnerOff() const { return flowChecker.IsOff(); }
    bool IsInnerOn() const { return flowChecker.IsOn(); }

private:
    static constexpr float SHOW_HIDE_TIME = 0.4f;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void OnCogClicked();
    void Show_Inner();
    void OnShowHideComplete();
    void SetButtonsEnabled(bool enabled) const;

    Ref<Node> rt_background;
    Ref<InputArea> box_background;
    Vec2 background_sizeOff{0};
    Vec2 background_sizeDeltaOn{0};
    float boxOffsetY_multiplier = -0.5f;
    Ref<Node> rt_btnOptions;
    Ref<MyButton> btnOptions;
    float btnOptions_rotSpeed = -45;
    std::vector<MO_button*> buttons;

    FlowChecker flowChecker;
    Subscription pressElsewhere;
    TweenValue tween_showHide_inner{SHOW_HIDE_TIME, [this](float v) { SetDiffering(v); }};
};

} // namespace game
