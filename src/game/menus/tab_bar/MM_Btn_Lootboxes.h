#pragma once

#include "engine/base/Signal.h"
#include "game/core/Poll.h"
#include "game/core/tween/TweenLoop.h"
#include "game/menus/tab_bar/MM_Btn.h"

namespace game {

// The loot boxes' tab. While a box is to be had for nothing, it wears a badge and its icon beats in bursts.
class MM_Btn_Lootboxes : public MM_Btn {
public:
    static inline Ref<MM_Btn_Lootboxes> inst;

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

    void ShowBadge(bool isShown);
    void Beat(float swell);

    Ref<Node> badge;
    Subscription holdings; // Any change to what is held may free a box.
    Subscription upgrades; // So may the coins that an upgrade took.

    int pass = 0; // Of the pulse, counted from the start of a burst.
    Poll badgePoll{5};
    TweenLoop pulse{0.27f, 0.27f, [this](float v) { Beat(v); }};
};

} // namespace game
