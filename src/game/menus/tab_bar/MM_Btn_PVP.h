#pragma once

#include "game/core/Poll.h"
#include "game/core/tween/TweenLoop.h"
#include "game/menus/tab_bar/MM_Btn.h"

namespace game {

// The league's tab, which wears a badge and breathes while the league has news.
class MM_Btn_PVP : public MM_Btn {
public:
    static inline Ref<MM_Btn_PVP> inst;

    void Bind(Fields& fields) override;

    void Init() override;
    bool CanShowUpThisMenu() const override;
    bool CanHideDownThisMenu() const override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;

    // Keeps the league's clock going. The bar calls it every frame, also while the tab is out of sight.
    void PollLeague();

private:
    void ShowBadge(bool isShown);

    Ref<Node> badge;

    Poll leaguePoll{1};
    TweenLoop pulse{1.3f, 1.3f, [this](float v) { SwellIcon(v); }};
};

} // namespace game
