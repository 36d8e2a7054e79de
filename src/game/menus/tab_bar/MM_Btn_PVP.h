#pragma once

#include "engine/base/Signal.h"
#include "game/core/Poll.h"
#include "game/core/tween/TweenLoop.h"
#include "game/menus/tab_bar/MM_Btn.h"
#include "game/menus/tab_bar/TabScreen.h"

namespace game {

// The league's tab, which wears a badge and breathes while the league has news.
class MM_Btn_PVP : public MM_Btn {
public:
    static inline Ref<MM_Btn_PVP> inst;

    // The league's screen, which hands itself in as it starts.
    static inline PerRun<TabScreen*> league;
    // Raised once a second, from the bar, also while the tab is out of sight: the league's clock.
    static inline Signal<> leagueSecond;

    void Bind(Fields& fields) override;

    void Init() override;
    bool CanShowUpThisMenu() const override;
    bool CanHideDownThisMenu() const override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;

    // Keeps the league's clock going. The bar calls it every frame.
    void PollLeague();

private:
    void ShowBadge(bool isShown);

    Ref<Node> badge;

    Poll leaguePoll{1};
    TweenLoop pulse{1.3f, 1.3f, [this](float v) { SwellIcon(v); }};
};

} // namespace game
