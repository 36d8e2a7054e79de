#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "game/core/Poll.h"
#include "game/menus/tab_bar/MM_Btn.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// The bar of tabs along the bottom of the main menu. It decides whether a switch may happen, enlarges the
// current tab, and starts the first due tutorial whenever it comes in. Its own node is always active; `rt`
// is the part that slides away.
class NewMainMenu : public Component {
public:
    static inline Ref<NewMainMenu> inst;

    void Bind(Fields& fields) override;
    void Init();

    const FlowChecker& flowChecker() const { return panel; }
    MM_Btn* currMenuBtn() const { return current; }
    const MM_Btn::Palette& palette() const { return colors; }

    // With a tab, it also opens that tab's screen. Does nothing while the bar is in or on its way in.
    void ShowUp(MM_Btn* withThisMenu = nullptr);
    void HideDown();
    void Deact();
    // Looks again at whether a banner takes up the bottom of the screen.
    void SwitchPos_main();

    // A tab asks to become current. Both its screen and the current one may refuse.
    void OnMMbtnClicked(MM_Btn& clickedBtn, bool fromClick);
    // Makes a tab current, with no animation and no questions.
    void ToggleMenuElementOn(MM_Btn& menuBtn);

    // Leaves the player nothing to press but this tab, which is unlocked for good.
    void PrepareForTutorial(MM_Btn& menuBtn);
    void SetThisOnlyButtonEnabled(MM_Btn& menuBtn);
    void RestoreButtonsEnabled();
    // Covers the screens, but not the bar.
    void SetBlocked(bool isBlocked) { go_collider->SetActive(isBlocked); }

private:
    void Update() override;

    void Slide(float shown);
    void Open(MM_Btn& tab);
    void ShrinkAll();
    void StepSwitch(float progress);
    void Grow(MM_Btn& tab, float inWidth, float inHeight) const;
    void LineUp() const;
    void RefreshBadges() const;
    void StartDueTutorial() const;
    void StartTutorialAfterSwitch() const;

    std::vector<Ref<MM_Btn>> buttons;
    Ref<Node> rt;
    Ref<Node> go_collider;
    MM_Btn::Palette colors;
    Curve curve_scaleIn;
    float buttonScaleDiff = 0.25f;
    float posY_norm = -4;
    float posY_bannerAndroid = 120;

    Ref<MM_Btn> current;
    Ref<MM_Btn> lastMenuBtn;
    Vec2 tabSize;
    float posY_currOn = 0;
    Poll vipPoll{10};
    Subscription playPressed;
    SlidingPanel panel{*this, [this](float shown) { Slide(shown); }};
    TweenValue tween_scaleUpDown{0.2f, [this](float v) { StepSwitch(v); }};
};

} // namespace game
