#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/math/Curve.h"
#include "engine/platform/DateTime.h"
#include "game/core/tween/TweenLoop.h"
#include "game/menus/tab_bar/TabScreen.h"
#include "game/pvp/league/LeagueSeason.h"
#include "game/pvp/league/PvpRewards.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class MatchmakingScreen;
class MyButton;
class PvpAddPointsTarget;
class PvpCongratsMilestone;
class PvpCongratsWeekly_fail;
class PvpCongratsWeekly_ok;
class PvpLeaderboard;
class TournamentDecoFX;
class WeeklyPrizesPopup;

// The league's screen, on the PvP tab: the board, the countdown, the prizes and the buttons, over the
// week that LeagueSeason runs. Fights earn points and places, milestones pay as they are reached, and once
// the week is over the final place is claimed and the next week starts.
class PVPscreenMenu : public Component, public TabScreen {
public:
    static inline Ref<PVPscreenMenu> inst;

    void Bind(Fields& fields) override;
    void Init();

    // The season's check, with what it found shown: the arguments are LeagueSeason::Check's.
    void CheckTournamentState(float hpPercent_vector, int pointsToAdd);
    void PrepareNewTournament(bool afterClaim);
    // Once a second, from the tab: the countdown, and the week's end.
    void UpdateTimerAndCheckClaim();
    void OnMilestoneRewardCollected();
    void OnWeeklyRewardCollected();
    void OnOpponentChosen();
    bool CanShowUpAfterBattle() { return std::exchange(showUpAfterBattle, false); }

    bool CanShowUp() const override { return panel.IsOff(); }
    bool IsShown() const { return panel.IsOn(); }
    bool CanHideDown() const override;
    void ShowUp() override;
    void HideDown() override;
    void Deact();
    void RestartWeeklyPrizesPE();
    Routine TryToShowIAPpromosCRT();

    const std::string& timerTextStr() const { return timerText; }

private:
    void Update() override;

    void ShowNewWeek(bool afterClaim);
    void CheckMilestoneRewards();
    void CheckWeeklyReward();
    void SetBadge(bool on);
    void ShowButtons(bool play, bool claim, bool cancel);
    void Place(float shown);
    void SetHeight(float offset);
    float SwitchPos_main(bool apply);
    void OnShown();
    void RunTimerEffect();
    void StartDecorations();

    void OnPlay();
    void OnClaim();
    void OnCancel();

    // Scene
    Ref<Node> screen; // What is switched on and off: the panel and the wall behind it.
    Ref<Node> rt_innerWrapper;
    Ref<Image> img_bgCollider;
    float sizeY_ads = -200;
    float sizeY_noAds_Android = -110;
    Ref<Node> rt_stargazer;
    Ref<Node> rt_wrecker;
    Ref<Node> rt_starHeader;
    Ref<Node> go_timerWrapper;
    Ref<Text> text_timer;
    Ref<Node> go_weeklyPrize;
    Ref<MyButton> btn_weeklyPrize;
    Ref<TournamentDecoFX> fx_weeklyPrize;
    Ref<ParticleSystem> pe_weeklyPrize;
    Ref<WeeklyPrizesPopup> weeklyPrizesPopup;
    Ref<MyButton> btn_play;
    Ref<MyButton> btn_claim;
    Ref<MyButton> btn_cancel;
    Ref<Node> go_continueToUnlock;
    Ref<Text> text_ppHas;
    Ref<Text> text_ppNeed;
    Ref<Image> img_whiteScreen;
    Curve curve_whiteScreen;
    float whiteScreen_maxAlpha = 1;
    Ref<PvpLeaderboard> pvpLeaderboard;
    Ref<MatchmakingScreen> matchmakingScreen;
    Ref<PvpCongratsMilestone> congratsMilestone;
    Ref<PvpCongratsWeekly_ok> congratsWeekly_ok;
    Ref<PvpCongratsWeekly_fail> congratsWeekly_fail;
    Ref<PvpAddPointsTarget> pvpAddPointsTarget;
    std::vector<PvpMilestoneReward> milestoneRewards;
    std::vector<PvpWeeklyReward> weeklyRewards;

    // State
    LeagueSeason season;
    Subscription vipHiding;
    Subscription everySecond;
    bool showUpAfterBattle = false;
    bool skipCheckState = false;
    std::string timerText;
    float timerAlpha = 1;
    int timerFXcharID = 0;
    float timerFXwait = 0;
    bool timerFXrunning = false;
    float currSizeY = -200;
    float timeCapacitor_vipPack = 0;
    Vec2 stargazerPos;
    Vec2 wreckerPos;

    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tween_heightSettle{0.25f, [this](float v) { SetHeight(currSizeY - 100 * v); },
                                  Easing::InOutQuad};
    TweenValue tween_boardShowHide{0.27f};
    TweenValue tween_whiteScreen{0.7f};
    TweenLoop tween_claimPulse{1, 1, {}};
    TweenValue tween_timerFadeIn{0.8f};
    TweenLoop tween_decorations{2, 2, {}};
    TweenLoop tween_headerStar{14, 14, {}};
};

} // namespace game
