#pragma once

#include "game/core/FlowChecker.h"
#include "game/ui/popups/Income_receivedElement.h"

namespace engine {
class GridLayout;
}

namespace game {

class MyButton;

// The received-items popup. It fades in, pops its elements in one after another, and goes again after a
// while, on its close button, or on a tap anywhere.
class Income : public Component {
public:
    using Elements = std::vector<Ref<Income_receivedElement>>;

    static inline Ref<Income> inst;

    void Bind(Fields& fields) override;
    void Init();

    // The first layout has rays and a close button, the second is a plain band. Either replaces what is
    // being shown; an empty list is ignored. One element is written `{element}`.
    void PrepareAndShow_var1(const Elements& elements, float posY, float spacing, float waitAndHideTime,
                             float height, float startDelay);
    void PrepareAndShow_var2(const Elements& elements, float posY, float spacing, float waitAndHideTime,
                             float height, float startDelay);

    void ToggleCloseBtn(bool toggleOn);

    // `masterTap` is a tap anywhere on the screen. A popup that is still appearing closes soon after its
    // last element. Returns whether the call was taken.
    bool HideDown(bool masterTap);

    // Every show sets it again.
    bool hideOnMasterTap = true;

private:
    struct Variant {
        Ref<Node> node;
        Ref<GridLayout> grid;

        void Bind(Fields& fields);
    };

    struct Request {
        float posY;
        float spacing;
        float waitAndHideTime;
        float height;
        float startDelay;
    };

    void Show(const Variant& variant, const Elements& elements, const Request& request);
    void Fill(GridLayout& grid, const Elements& elements);
    void Fade(float shown);
    void EndFade();
    void StartWaiting();

    Variant var1;
    Variant var2;
    Ref<Node> rt_waves_var1;
    Ref<MyButton> closeButton;
    Ref<Node> junkyard;

    Elements incomeElements;
    FadeGroup backdrop;
    FlowChecker flowChecker; // On only once the last element is in.
    TweenValue tween_showHide{0.25f, [this](float v) { Fade(v); }};
    TweenValue tween_waitAndHide{1};
};

} // namespace game
