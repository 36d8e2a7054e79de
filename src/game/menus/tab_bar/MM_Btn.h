#pragma once

#include "engine/ui/ColorPair.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class Image;
}

namespace game {

class MyButton;

// A tab of the main menu. It looks after its own button and colours; each kind of tab says which screen it
// opens, when that screen may be entered or left, and when its badge shows.
class MM_Btn : public Component {
public:
    struct Colors {
        ColorPair outline;
        ColorPair bg;

        void Bind(Fields& fields);
    };

    struct Palette {
        Colors selected;
        Colors unselected;
        Colors deact;

        void Bind(Fields& fields);
    };

    void Bind(Fields& fields) override;

    virtual void Init() = 0;
    virtual bool CanShowUpThisMenu() const = 0;
    virtual bool CanHideDownThisMenu() const = 0;
    virtual void ShowUpThisMenu() = 0;
    virtual void HideDownThisMenu() = 0;
    // Its screen at once, for a tab that the menu can start on.
    virtual void ToggleThisMenuOn() {}
    virtual void CheckAndStartNotif() = 0;
    virtual void StopNotif() = 0;

    // Both ask the bar for this tab, the first as the player's press, which an interstitial follows.
    void OnClick();
    void OnClickTutorial();

    // A tab is usable only while its standard state allows it; `setAsStd` changes that state.
    void SetEnabled(bool usable, bool setAsStd);
    bool IsUsable() const;

    // A tab that is not usable keeps its colours.
    void ToggleColor(bool selected);
    // Raises the icon and unfolds the label as the tab grows.
    void OnTweenUpdate(float percent);

    // Where the tutorial's hint hangs.
    Node& Outline() const;

protected:
    // Ends every Init. The tab starts usable if the scene has it so, or if `isUnlocked`.
    void BaseInit(bool isUnlocked = false);

    // Starts an idle `effect` or stops a running one, as `isWanted` says, and returns that.
    static bool KeepRunning(Tween& effect, bool isWanted);

    // `swing` is -1..1.
    void TiltIcon(float swing);
    // `swell` is 0..1.
    void SwellIcon(float swell);

private:
    void Paint(const Colors& colors);

    Ref<Image> img_outline;
    Ref<Image> img_bg;
    Ref<Image> img_icon;
    Ref<Node> rt_txt;
    Ref<MyButton> button;
    float iconRise = 5;

    Vec2 imgStdPos;
    bool stdEnabled = false;
};

} // namespace game
