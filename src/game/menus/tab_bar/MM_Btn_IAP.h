#pragma once

#include "game/core/Poll.h"
#include "game/core/tween/TweenLoop.h"
#include "game/menus/tab_bar/MM_Btn.h"

namespace game {

// The shop's tab. Its icon always wiggles; its badge shows while the video combo can be had.
class MM_Btn_IAP : public MM_Btn {
public:
    static inline Ref<MM_Btn_IAP> inst;

    void Bind(Fields& fields) override;

    void Init() override;
    bool CanShowUpThisMenu() const override;
    bool CanHideDownThisMenu() const override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;

private:
    void Update() override;

    Ref<Node> badge;
    Curve curve_notification;

    Poll badgePoll{1};
    TweenLoop wiggle{0.681f, TweenLoop::Rest{1.681f},
                     [this](float v) { TiltIcon(curve_notification.Evaluate(v)); }};
};

} // namespace game
