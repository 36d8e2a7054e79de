/*
 * Runs the league tab by turning the state of LeagueSeason and the board into buttons, texts,
 * popups and animations. CheckTournamentState brings in a fight's result or a plain check, and
 * UpdateTimerAndCheckClaim watches for the week's end each second; both leave prizes in the
 * congratulation popups for later. OnPlay opens the matchmaking screen, which reports back through
 * OnOpponentChosen, and hiding the panel then starts the fight. LeagueSeason::pvpBattleStarted
 * links these steps: while set, it blocks claiming, cancelling and CanHideDown. Init must run
 * before the rest, since it records resting positions and connects the callbacks.
 */
#include "game/pvp/league/PVPscreenMenu.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Network.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameLoop.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/EnemyController.h"
#include "game/menus/TournamentDecoFX.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/tab_bar/MM_Btn_PVP.h"
#include "game/menus/vip/VipPack.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/ads/AdsController.h"
#include "game/pvp/PvpText.h"
#include "game/pvp/league/LeagueBoard.h"
#include "game/pvp/league/LeagueSave.h"
#include "game/pvp/league/LeagueWeek.h"
#include "game/pvp/league/MatchmakingScreen.h"
#include "game/pvp/league/PvpAddPointsTarget.h"
#include "game/pvp/league/PvpCongratsMilestone.h"
#include "game/pvp/league/PvpCongratsWeekly_fail.h"
#include "game/pvp/league/PvpCongratsWeekly_ok.h"
#include "game/pvp/league/PvpLeaderboard.h"
#include "game/pvp/league/WeeklyPrizesPopup.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/currency/CompactAmount.h"
#include "game/ui/popups/OopsMsg.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr float POS_Y_HIDDEN = -1100;
// Has to match the 100 in tween_heightSettle, which starts from this same offset; otherwise the
// panel's height would jump when the settling begins.
constexpr float SIZE_Y_ADD = -100;
constexpr float SHOW_TIME = 0.3f;
constexpr float HIDE_TIME = 0.2f;
constexpr float BOARD_SHOW_TIME = 0.27f;
constexpr float BOARD_SHOW_DELAY = 0.2f;
constexpr float BOARD_HIDE_TIME = 0.14f;
constexpr float MILESTONE_DELAY = 0.45f;
constexpr float CLAIM_PULSE = 0.08f;
constexpr float DECORATION_REACH = 7;
constexpr float STAR_TURN = 720;
constexpr float TIMER_STEP = 0.1f;
constexpr float TIMER_REST = 0.3f;
constexpr float VIP_PROMPT_PERIOD = 10;
// The level has to be above this, so prompts begin at level 3.
constexpr int VIP_PROMPT_LEVEL = 2;
constexpr float PROMO_WAIT = 0.4f;
constexpr float TOAST_Y = -720;

} // namespace

void PVPscreenMenu::Bind(Fields& fields) {
    fields.Required("screen", screen);
    fields.Required("rt_innerWrapper", rt_innerWrapper);
    fields.Required("img_bgCollider", img_bgCollider);
    fields.Optional("sizeY_ads", sizeY_ads);
    fields.Optional("sizeY_noAds_Android", sizeY_noAds_Android);
    fields.Required("rt_stargazer", rt_stargazer);
    fields.Required("rt_wrecker", rt_wrecker);
    fields.Required("rt_starHeader", rt_starHeader);
    fields.Required("go_timerWrapper", go_timerWrapper);
    fields.Required("text_timer", text_timer);
    fields.Required("go_weeklyPrize", go_weeklyPrize);
    fields.Required("btn_weeklyPrize", btn_weeklyPrize);
    fields.Required("fx_weeklyPrize", fx_weeklyPrize);
    fields.Required("pe_weeklyPrize", pe_weeklyPrize);
    fields.Required("weeklyPrizesPopup", weeklyPrizesPopup);
    fields.Required("btn_play", btn_play);
    fields.Required("btn_claim", btn_claim);
    fields.Required("btn_cancel", btn_cancel);
    fields.Required("go_continueToUnlock", go_continueToUnlock);
    fields.Required("text_ppHas", text_ppHas);
    fields.Required("text_ppNeed", text_ppNeed);
    fields.Required("img_whiteScreen", img_whiteScreen);
    fields.Required("curve_whiteScreen", curve_whiteScreen);
    fields.Optional("whiteScreen_maxAlpha", whiteScreen_maxAlpha);
    fields.Required("pvpLeaderboard", pvpLeaderboard);
    fields.Required("matchmakingScreen", matchmakingScreen);
    fields.Required("congratsMilestone", congratsMilestone);
    fields.Required("congratsWeekly_ok", congratsWeekly_ok);
    fields.Required("congratsWeekly_fail", congratsWeekly_fail);
    fields.Required("pvpAddPointsTarget", pvpAddPointsTarget);
    fields.Required("milestoneRewards", milestoneRewards);
    fields.Required("weeklyRewards", weeklyRewards);
    fields.Check(!milestoneRewards.empty() && !weeklyRewards.empty(),
                 "the league needs milestones and prizes");
    // Strictly ascending, so two rows with the same place are refused too. A single row passes, as
    // the loop starts at 1.
    for (size_t i = 1; i < milestoneRewards.size(); ++i) {
        fields.Check(milestoneRewards[i - 1].placeFrom < milestoneRewards[i].placeFrom,
                     "milestones go from the best place down");
    }
    // The empty test comes first because back() on an empty vector is undefined.
    fields.Check(
        milestoneRewards.empty() || milestoneRewards.back().placeFrom < LeagueBoard::NEW_WEEK_PLACE_MIN,
        "milestones lie above the places where a week starts, or they pay without a fight");
    // WeeklyRewardRow takes the first row that fits, so the order decides the prize: with places
    // 1, 3 and 10, a player in place 2 gets the row of 3. As the last row never pays, a table of
    // one row pays nobody.
    for (size_t i = 1; i < weeklyRewards.size(); ++i) {
        fields.Check(weeklyRewards[i - 1].placeFrom < weeklyRewards[i].placeFrom,
                     "prizes go from the best place down");
    }
    // The box type matters only where a row gives boxes; a quantity of 0 or less passes with any
    // type.
    for (const PvpWeeklyReward& row : weeklyRewards) {
        fields.Check(row.lootBoxReward.quantity <= 0 || row.lootBoxReward.lootBoxType != LootBoxType::SIMPLE,
                     "the week's boxes are advanced or ultra ones");
    }
}

void PVPscreenMenu::Init() {
    inst = this;
    // The decorations are placed as offsets from these resting positions, so they are read before
    // a tween has moved anything.
    stargazerPos = rt_stargazer->AnchoredPosition();
    wreckerPos = rt_wrecker->AnchoredPosition();
    // Kept as the fade's target, since ShowUp sets the text's alpha to 0.
    timerAlpha = text_timer->Alpha();
    // Its letters carry the underscore that sweeps along it.
    text_timer->SetVerbatim(true);

    // The two figures move in opposite directions, each up to 7 units from its rest.
    tween_decorations.onUpdate = [this](float v) {
        rt_stargazer->SetAnchoredPosition(stargazerPos + Vec2(0, DECORATION_REACH * v));
        rt_wrecker->SetAnchoredPosition(wreckerPos - Vec2(0, DECORATION_REACH * v));
    };
    tween_headerStar.onUpdate = [this](float v) { rt_starHeader->SetLocalAngles({0, 0, STAR_TURN * v}); };
    tween_boardShowHide.onUpdate = [this](float v) { pvpLeaderboard->SetShown(v); };
    tween_whiteScreen.onUpdate = [this](float v) {
        img_whiteScreen->SetAlpha(whiteScreen_maxAlpha * curve_whiteScreen.Evaluate(v));
    };
    tween_whiteScreen.onComplete = [this] { img_whiteScreen->Owner().SetActive(false); };
    tween_claimPulse.onUpdate = [this](float v) { btn_claim->Owner().SetLocalScale(1 + CLAIM_PULSE * v); };
    tween_timerFadeIn.onUpdate = [this](float v) { text_timer->SetAlpha(timerAlpha * v); };
    panel.node = screen;
    // Backward takes v from 1 to 0, so the height goes from currSizeY - 100 to currSizeY: from
    // -300 to -200 with the default size for ads.
    tween_heightSettle.direction = Tween::Direction::BACKWARD;
    panel.onShown = [this] { OnShown(); };
    // The fight starts only once the panel is hidden and its loops and popups are stopped. Closing
    // the tab without a fight ends at Deact.
    panel.onHidden = [this] {
        Deact();
        if (LeagueSeason::pvpBattleStarted) {
            GameLoop::playPressed.Raise();
        }
    };

    MM_Btn_PVP::league = this;
    everySecond = MM_Btn_PVP::leagueSecond.Subscribe([this] { UpdateTimerAndCheckClaim(); });
    // ShowUp holds the prize particles back while the VIP menu is open, so its closing is what
    // starts them.
    vipHiding = VipPack::hiding.Subscribe([this] { RestartWeeklyPrizesPE(); });
    weeklyPrizesPopup->Init();
    btn_weeklyPrize->onClick = [this] {
        if (panel.IsOn() && weeklyPrizesPopup->ShowUp()) {
            SoundPlayer::inst()->PlayButtonClick();
            pe_weeklyPrize->Stop();
        }
    };
    fx_weeklyPrize->Init();
    pvpLeaderboard->Init();
    matchmakingScreen->Init();
    congratsMilestone->Init();
    congratsWeekly_ok->Init();
    congratsWeekly_fail->Init();
    pvpAddPointsTarget->Init();
    btn_play->onClick = [this] { OnPlay(); };
    btn_claim->onClick = [this] { OnClaim(); };
    btn_cancel->onClick = [this] { OnCancel(); };

    season.Load();
    // Comes last, because it deactivates popups and effects that must have been initialised first.
    Deact();
}

// The week as it is shown

void PVPscreenMenu::CheckTournamentState(float hpPercent_vector, int pointsToAdd) {
    // Tells the next ShowUp that the season has just been checked, so that opening the screen
    // after a fight doesn't check a second time.
    skipCheckState = true;
    const LeagueSeason::Found found = season.Check(pvpLeaderboard->board, hpPercent_vector, pointsToAdd,
                                                   static_cast<int>(milestoneRewards.size()));
    // With the league locked there is neither a prize nor a week to show, so the badge goes and
    // the rest is skipped.
    if (!found.unlocked) {
        SetBadge(false);
        MM_Btn_PVP::inst->StopNotif();
        return;
    }
    if (found.earned) {
        // The second argument tells a fight's result from a plain check: ShowUp passes -1 for the
        // health, a fight 0 or more.
        pvpAddPointsTarget->StartFx(*found.earned, hpPercent_vector >= 0);
    }
    if (found.newWeek) {
        ShowNewWeek(false);
    }
    if (found.badge) {
        SetBadge(true);
    }
    // Follows season.Check, because milestones are judged by the place the board holds at this
    // point.
    CheckMilestoneRewards();
    // The flag is turned into a one-time request to reopen the screen, which CanShowUpAfterBattle
    // reads and clears, and then reset so that the buttons work again.
    if (LeagueSeason::pvpBattleStarted) {
        showUpAfterBattle = true;
    }
    LeagueSeason::pvpBattleStarted = false;
}

void PVPscreenMenu::PrepareNewTournament(bool afterClaim) {
    season.StartWeek(pvpLeaderboard->board, static_cast<int>(milestoneRewards.size()));
    ShowNewWeek(afterClaim);
}

void PVPscreenMenu::ShowNewWeek(bool afterClaim) {
    // Only a claim made on the open screen needs the board and the play button brought back. In
    // the other case ShowUp sets them when the screen opens.
    if (afterClaim) {
        tween_claimPulse.Break();
        // A broken pulse can stop in mid-swing, so the scale is put back by hand.
        btn_claim->Owner().SetLocalScale(1);
        ShowButtons(true, false, false);
        // Refreshes timerText at once instead of leaving the old week's text until the next tick.
        UpdateTimerAndCheckClaim();
        pvpLeaderboard->ShowUp(true);
        tween_boardShowHide.Play(Tween::Direction::FORWARD, BOARD_SHOW_TIME, Easing::OutBack);
        // Adds the delay to the direction, length and easing that Play has just set.
        tween_boardShowHide.Start(BOARD_SHOW_DELAY);
    }
    MM_Btn_PVP::inst->CheckAndStartNotif();
}

void PVPscreenMenu::UpdateTimerAndCheckClaim() {
    // Also writes the countdown into timerText, so the call matters even while the week is
    // running.
    if (!season.IsWeekOver(timerText)) {
        return;
    }
    // A closed panel needs no change here: ShowUp calls this method while the panel is still off
    // and then dresses the claim itself.
    if (!panel.IsOff()) {
        pvpLeaderboard->SwitchToClaim();
        btn_claim->SetInteractable(true);
        // During a search the cancel button stays, and OnCancel brings up the claim button
        // afterwards.
        if (!matchmakingScreen->isActive) {
            ShowButtons(false, true, false);
            tween_claimPulse.Start();
        }
    }
    // The prize is settled from the final place before the season moves on to its claim.
    CheckWeeklyReward();
    season.Claim();
    SetBadge(true);
}

void PVPscreenMenu::CheckMilestoneRewards() {
    const league_week::MilestonePayout payout =
        league_week::CheckMilestones(milestoneRewards, pvpLeaderboard->board.pvpPlace);
    // Assigned and not added up: the payout already holds everything owed until it is collected,
    // so a repeated check can't double it.
    congratsMilestone->grantedMilestoneCoins = payout.coins;
    congratsMilestone->grantedMilestoneCores = payout.cores;
    congratsMilestone->milestoneTopX = payout.bestPlace;
    if (payout.coins > 0 || payout.cores > 0) {
        league_save::WriteBadge(true);
    }
}

void PVPscreenMenu::CheckWeeklyReward() {
    // Cleared first so that an earlier week's prize can't survive a week without one; OnClaim
    // reads an empty value as no prize.
    congratsWeekly_ok->rewardData.reset();
    const int row = league_week::WeeklyRewardRow(weeklyRewards, pvpLeaderboard->board.pvpPlace);
    if (row >= 0) {
        congratsWeekly_ok->rewardData = weeklyRewards[row];
    }
}

void PVPscreenMenu::OnMilestoneRewardCollected() {
    league_week::CollectMilestones(static_cast<int>(milestoneRewards.size()));
}

void PVPscreenMenu::OnWeeklyRewardCollected() {
    season.OnWeeklyRewardCollected();
}

void PVPscreenMenu::OnOpponentChosen() {
    // From here on OnCancel, OnClaim and CanHideDown refuse, and the panel's onHidden will start
    // the fight.
    LeagueSeason::pvpBattleStarted = true;
    btn_cancel->SetInteractable(false);
    img_whiteScreen->Owner().SetActive(true);
    tween_whiteScreen.Start();
}

void PVPscreenMenu::SetBadge(bool on) {
    // Switching off only stores the flag; callers that also want the notification gone call
    // StopNotif themselves.
    league_save::WriteBadge(on);
    if (on) {
        MM_Btn_PVP::inst->CheckAndStartNotif();
    }
}

// The screen

bool PVPscreenMenu::CanHideDown() const {
    // Besides a started fight, either congratulation popup can keep the tab open.
    return panel.IsOn() && !LeagueSeason::pvpBattleStarted && congratsWeekly_ok->CanHideDownPVP() &&
           congratsMilestone->CanHideDownPVP();
}

void PVPscreenMenu::ShowUp() {
    // Cleared before the check, so that opening the tab is never taken for the return from a
    // fight.
    LeagueSeason::pvpBattleStarted = false;
    // Skipped when CheckTournamentState has already run since the last opening, and without a
    // network.
    if (Network::IsReachable() && !skipCheckState) {
        CheckTournamentState(-1, -1);
    }
    skipCheckState = false;
    timeCapacitor_vipPack = 0;

    img_whiteScreen->Owner().SetActive(false);
    // Passing false only asks for the size; the panel opens 100 below it and OnShown settles it.
    currSizeY = SwitchPos_main(false);
    matchmakingScreen->Owner().SetActive(false);
    matchmakingScreen->isActive = false;
    SetHeight(currSizeY + SIZE_Y_ADD);

    // A week that ended since the tab's last tick opens on its claim.
    UpdateTimerAndCheckClaim();
    // Read only now, since both the check and the timer call above may change the state.
    const bool isOff = LeagueSeason::currState == PvpCurrState::OFF;
    go_timerWrapper->SetActive(!isOff);
    go_weeklyPrize->SetActive(!isOff);
    go_continueToUnlock->SetActive(isOff);
    tween_claimPulse.Break();
    btn_claim->Owner().SetLocalScale(1);
    if (isOff) {
        pvpLeaderboard->SetShown(0);
        text_ppHas->SetText(CompactAmount(Prefs::planetPoints));
        text_ppNeed->SetText(CompactAmount(MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals));
        ShowButtons(false, false, false);
    } else {
        pvpLeaderboard->ShowUp(false);
        fx_weeklyPrize->StartFX(0);
        if (!VipPack::inst->IsMenuActive()) {
            pe_weeklyPrize->Play();
        }
        pvpLeaderboard->SetShown(1);
        // Stays invisible until OnShown fades it in, so the countdown doesn't ride in with the
        // panel.
        text_timer->SetAlpha(0);
        timerFXcharID = 0;
        if (LeagueSeason::currState == PvpCurrState::CLAIM) {
            pvpLeaderboard->SwitchToClaim();
            ShowButtons(false, true, false);
            btn_claim->SetInteractable(true);
            tween_claimPulse.Start();
            timerText = std::string(LeagueSeason::CLAIM_COUNTDOWN);
            // The claim state may date from long before this opening, so the prize is worked out
            // again from the board's place.
            CheckWeeklyReward();
        } else {
            ShowButtons(true, false, false);
        }
        text_timer->SetText(timerText);
    }
    StartDecorations();
    panel.Show(SHOW_TIME, Easing::InOutQuad);
    SoundPlayer::inst()->PlayMenuOpenClose(true);
    Lessons::inst->OnPvpTutorialComplete();
}

void PVPscreenMenu::StartDecorations() {
    tween_decorations.Start();
    tween_headerStar.direction =
        Tween::RandomBoolean() ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween_headerStar.Start();
}

void PVPscreenMenu::OnShown() {
    tween_heightSettle.Start();
    if (LeagueSeason::currState == PvpCurrState::OFF) {
        return;
    }
    tween_timerFadeIn.Start();
    timerFXrunning = true;
    // A milestone popup takes over the screen, so the prize particles stop behind it.
    if (congratsMilestone->TryToShowUp(MILESTONE_DELAY)) {
        pe_weeklyPrize->Stop();
    }
}

void PVPscreenMenu::HideDown() {
    if (!panel.IsOnOrShowing()) {
        return;
    }
    SetBadge(false);
    MM_Btn_PVP::inst->StopNotif();
    weeklyPrizesPopup->HideDown(true);
    panel.Hide(HIDE_TIME, Easing::InOutQuad);
    // Must be tested before matchmakingScreen->HideDown, which clears isActive. If the fight has
    // started, the robot is kept, as it is the opponent.
    if (matchmakingScreen->isActive && !LeagueSeason::pvpBattleStarted) {
        EnemyController::inst->Disable(); // Lets the prepared opponent go.
    }
    matchmakingScreen->HideDown(true);
    VipPack::inst->TryToHideDown();
}

void PVPscreenMenu::Deact() {
    tween_decorations.Break();
    tween_headerStar.Break();
    tween_timerFadeIn.Break();
    tween_claimPulse.Break();
    timerFXrunning = false;
    weeklyPrizesPopup->Deact();
    congratsMilestone->Deact();
    congratsWeekly_ok->Deact();
    congratsWeekly_fail->Deact();
    fx_weeklyPrize->StopFX();
    // Runs from Init as well as after each hide, so it has to work on a panel that was never
    // shown.
    panel.Deact();
}

void PVPscreenMenu::RestartWeeklyPrizesPE() {
    if (panel.IsOn()) {
        pe_weeklyPrize->Play();
    }
}

Routine PVPscreenMenu::TryToShowIAPpromosCRT() {
    co_await Seconds(PROMO_WAIT);
    IAP_Controller::inst->TryToShowPromo();
}

void PVPscreenMenu::Place(float shown) {
    img_bgCollider->SetAlpha(shown);
    // At shown 0 the panel sits at -1100, at 0.25 at -825 and at 1 in its place, while the wall
    // behind fades in at the same rate.
    rt_innerWrapper->SetAnchoredPosition({0, (1 - shown) * POS_Y_HIDDEN});
}

void PVPscreenMenu::SetHeight(float offset) {
    rt_innerWrapper->SetSizeDelta({rt_innerWrapper->SizeDelta().x, offset});
}

float PVPscreenMenu::SwitchPos_main(bool apply) {
    const bool banner = !Prefs::noAds() && AdsController::ReservesBanner();
    // The banner counts only if the player still has ads and AdsController reserves room for it;
    // by default that means -200 instead of -110.
    const float size = banner ? sizeY_ads : sizeY_noAds_Android;
    if (apply) {
        SetHeight(size);
    }
    return size;
}

void PVPscreenMenu::ShowButtons(bool play, bool claim, bool cancel) {
    btn_play->Owner().SetActive(play);
    btn_claim->Owner().SetActive(claim);
    btn_cancel->Owner().SetActive(cancel);
}

// The buttons

void PVPscreenMenu::OnPlay() {
    // Presses are ignored while the board is moving, so a double tap can't start two searches.
    if (!panel.IsOn() || tween_boardShowHide.IsActive()) {
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
    // Tested before anything changes, so the board and the play button stay as they were under the
    // message.
    if (!Network::IsReachable()) {
        OopsMsg::inst->ShowUp(OopsMsg::INTERNET_OOPS, 0, TOAST_Y);
        return;
    }
    matchmakingScreen->ShowUp(pvpLeaderboard->board.CalculateHardnessPercent());
    tween_boardShowHide.Play(Tween::Direction::BACKWARD, BOARD_HIDE_TIME, Easing::InQuad);
    ShowButtons(false, false, true);
    // The previous fight's OnOpponentChosen left this button disabled.
    btn_cancel->SetInteractable(true);
}

void PVPscreenMenu::OnClaim() {
    if (!panel.IsOn() || tween_boardShowHide.IsActive() || LeagueSeason::pvpBattleStarted) {
        return;
    }
    // Disabled at once so the prize can't be claimed twice; it is enabled again when a week ends
    // or the screen opens on a claim.
    btn_claim->SetInteractable(false);
    tween_claimPulse.Break();
    tween_boardShowHide.Play(Tween::Direction::BACKWARD, BOARD_HIDE_TIME, Easing::InQuad);
    const int place = pvpLeaderboard->board.pvpPlace;
    // CheckWeeklyReward has already decided this: a prize in rewardData leads to the winning
    // popup, none to the other.
    if (congratsWeekly_ok->rewardData) {
        congratsWeekly_ok->TryToShowUp(place);
    } else {
        congratsWeekly_fail->ShowUp(place);
    }
    pe_weeklyPrize->Stop();
}

void PVPscreenMenu::OnCancel() {
    if (!panel.IsOn() || tween_boardShowHide.IsActive() || LeagueSeason::pvpBattleStarted) {
        return;
    }
    matchmakingScreen->HideDown(false);
    pvpLeaderboard->ShowUp(true);
    tween_boardShowHide.Play(Tween::Direction::FORWARD, BOARD_SHOW_TIME, Easing::OutBack);
    tween_boardShowHide.Start(BOARD_SHOW_DELAY);
    // The week may have ended during the search, when UpdateTimerAndCheckClaim left the buttons
    // alone, so the state decides which one returns.
    const bool claim = LeagueSeason::currState == PvpCurrState::CLAIM;
    ShowButtons(!claim, claim, false);
    if (claim) {
        tween_claimPulse.Start();
    }
    // Lets go of the opponent that the matchmaking screen prepared for this search.
    EnemyController::inst->Disable();
    SoundPlayer::inst()->PlayButtonClick();
}

void PVPscreenMenu::Update() {
    if (!panel.IsOnOrShowing()) {
        return;
    }
    if (timerFXrunning) {
        RunTimerEffect();
    }
    timeCapacitor_vipPack += Time::Delta();
    // The time keeps adding up while the level is too low, so a player who reaches level 3 after
    // 10 s gets the prompt on the next frame.
    if (timeCapacitor_vipPack >= VIP_PROMPT_PERIOD && NX::GameCtrl::GetVipLevel() > VIP_PROMPT_LEVEL) {
        timeCapacitor_vipPack = 0;
        VipPack::inst->TryToShowUp(false, false);
    }
}

// An underscore sweeps along the countdown, then rests.
void PVPscreenMenu::RunTimerEffect() {
    timerFXwait -= Time::Delta();
    if (timerFXwait > 0) {
        return;
    }
    // Counts characters and not bytes, as the day sign takes several bytes in UTF-8. "05:03:09"
    // gives 8 steps, the first showing "_5:03:09".
    if (timerFXcharID < CharacterCount(timerText)) {
        // UpdateTimerAndCheckClaim changes only timerText, so on an open screen these writes are
        // what brings the new countdown into view.
        text_timer->SetText(ReplaceCharacter(timerText, timerFXcharID++, "_"));
        // Added to the wait and not assigned, so a late frame is made up for: 0.02 left and a
        // frame of 0.05 give -0.03, and the next wait is 0.07.
        timerFXwait += TIMER_STEP;
    } else {
        text_timer->SetText(timerText);
        timerFXcharID = 0;
        // The whole text stays for 0.4 s before the sweep starts over at the first character.
        timerFXwait += TIMER_STEP + TIMER_REST;
    }
}

} // namespace game
