/*
 * Gives the tabs their shared behaviour: presses are passed to the main menu, and usability
 * decides the colours, the icon's alpha and whether the notification runs. SetEnabled is the
 * centre of it and calls into the concrete tab, so BaseInit belongs after the tab's own setup.
 * NewMainMenu::inst must exist by then, as the palette comes from it.
 */
#include "game/menus/tab_bar/MM_Btn.h"

#include "engine/ui/Image.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr float UNUSABLE_ICON_ALPHA = 0.537f;
constexpr float TILT_DEGREES = 16.5f;
constexpr float SWELL = 0.12f;

} // namespace

void MM_Btn::Colors::Bind(Fields& fields) {
    fields.Required("outline", outline);
    fields.Required("bg", bg);
}

void MM_Btn::Palette::Bind(Fields& fields) {
    fields.Required("selected", selected);
    fields.Required("unselected", unselected);
    fields.Required("deact", deact);
}

void MM_Btn::Bind(Fields& fields) {
    fields.Required("img_outline", img_outline);
    fields.Required("img_bg", img_bg);
    fields.Required("img_icon", img_icon);
    fields.Required("rt_txt", rt_txt);
    fields.Required("button", button);
    fields.Optional("iconRise", iconRise);
}

void MM_Btn::BaseInit(bool isUnlocked) {
    button->onClick = [this] { OnClick(); };
    // Kept before OnTweenUpdate first moves the icon; later positions are counted from it, so
    // rises do not add up.
    imgStdPos = img_icon->Owner().AnchoredPosition();
    OnTweenUpdate(0);
    SetEnabled(isUnlocked || button->IsEnabled(), true);
}

void MM_Btn::OnClick() {
    NewMainMenu::inst->OnMMbtnClicked(*this, true);
}

void MM_Btn::OnClickTutorial() {
    NewMainMenu::inst->OnMMbtnClicked(*this, false);
}

void MM_Btn::SetEnabled(bool usable, bool setAsStd) {
    if (setAsStd) {
        stdEnabled = usable;
    }
    // With a standard state of false, SetEnabled(true, false) leaves the button off, which is why
    // the lines below ask IsUsable and not the argument.
    button->SetEnabled(usable && stdEnabled);
    img_icon->SetAlpha(IsUsable() ? 1 : UNUSABLE_ICON_ALPHA);
    if (IsUsable()) {
        ToggleColor(false);
        CheckAndStartNotif();
    } else {
        Paint(NewMainMenu::inst->palette().deact);
        StopNotif();
    }
}

bool MM_Btn::IsUsable() const {
    return button->IsEnabled();
}

void MM_Btn::ToggleColor(bool selected) {
    if (IsUsable()) {
        const Palette& palette = NewMainMenu::inst->palette();
        Paint(selected ? palette.selected : palette.unselected);
    }
}

void MM_Btn::OnTweenUpdate(float percent) {
    img_icon->Owner().SetAnchoredPosition(imgStdPos + Vec2(0, iconRise * percent));
    rt_txt->SetLocalScale(percent);
}

Node& MM_Btn::Outline() const {
    return img_outline->Owner();
}

bool MM_Btn::KeepRunning(Tween& effect, bool isWanted) {
    if (!isWanted) {
        effect.Break();
    } else if (!effect.IsActive()) {
        // Whatever direction the tween was left with, a new start runs forward.
        effect.direction = Tween::Direction::FORWARD;
        effect.Start();
    }
    return isWanted;
}

void MM_Btn::TiltIcon(float swing) {
    // A swing of -1 gives -16.5 degrees, and 0 stands the icon upright.
    img_icon->Owner().SetLocalAngles({0, 0, TILT_DEGREES * swing});
}

void MM_Btn::SwellIcon(float swell) {
    img_icon->Owner().SetLocalScale(1 + SWELL * swell);
}

void MM_Btn::Paint(const Colors& colors) {
    img_outline->SetPaint(colors.outline);
    img_bg->SetPaint(colors.bg);
}

} // namespace game
