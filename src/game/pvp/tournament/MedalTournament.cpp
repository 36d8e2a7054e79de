/*
 * Shows the tournament table in a sliding panel and pays out its prize. Calls from outside change
 * `table` first, and Refresh then copies its rows to the windows, where index `place - 1` belongs
 * to a place. ShowUp lays everything out before the panel moves; the panel's onShown then starts
 * the slide of the player's row or the particles, and onHidden stops the effects. OneSecondTick
 * drives the countdown and turns an open panel to the claim when time runs out. A player's place
 * below 1 means that there is no row of the player's.
 */
#include "game/pvp/tournament/MedalTournament.h"

#include <utility>

#include "engine/effects/ParticleSystem.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/TweenController.h"
#include "game/core/values/ClockText.h"
#include "game/menus/TournamentDecoFX.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/publishing/ads/AdsController.h"
#include "game/pvp/tournament/DecoArrowsController.h"
#include "game/pvp/tournament/TournamentPlayerWindow.h"
#include "game/pvp/tournament/Tournament_MainButton.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/EarnedCoresEffect.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr float SHOW_TIME = 0.3f;
constexpr float HIDE_TIME = 0.18f;
constexpr float POS_HIDDEN = -1090;
constexpr float POS_RISE = 1020;
// The rise is added to the low position, so the claim button ends at -62 + 94 = 32.
constexpr float CLAIM_LOW = -62;
constexpr float CLAIM_RISE = 94;
constexpr float CLAIM_PULSE = 0.06f;
constexpr float TIMER_PULSE = 0.33f;
constexpr int SCROLL_ROWS_ABOVE = 5;
constexpr float CLOSE_AFTER_PAY = 0.75f;

Routine CloseAfter(float seconds) {
    co_await Seconds(seconds);
    MedalTournament::inst->HideDown(false);
}

} // namespace

void MedalTournament::Bind(Fields& fields) {
    fields.Required("rt", rt);
    fields.Required("img_collider", img_collider);
    fields.Optional("height_ads", height_ads);
    fields.Optional("height_noAds", height_noAds);
    fields.Required("rt_scrollView", rt_scrollView);
    fields.Optional("scrollViewHeight_ads", scrollViewHeight_ads);
    fields.Optional("scrollViewHeight_noAds", scrollViewHeight_noAds);
    fields.Required("btn_close", btn_close);
    fields.Required("text_timer", text_timer);
    fields.Required("trans_content", trans_content);
    fields.Required("topRows", topRows);
    fields.Required("rowTemplate", rowTemplate);
    fields.Required("topPrizes", topPrizes);
    fields.Required("spr_prize_pos_4_5", spr_prize_pos_4_5);
    fields.Required("spr_prize_pos_6_10", spr_prize_pos_6_10);
    fields.Required("spr_prize_pos_11_25", spr_prize_pos_11_25);
    fields.Required("spr_prize_pos_26_50", spr_prize_pos_26_50);
    fields.Required("realPlayerWindows", realPlayerWindows);
    fields.Required("realPlayerWindows_overlap", realPlayerWindows_overlap);
    fields.Required("img_darken", img_darken);
    fields.Required("rt_btnClaim", rt_btnClaim);
    fields.Required("rt_btnClaim_main", rt_btnClaim_main);
    fields.Required("btn_claim", btn_claim);
    fields.Required("particlesPosParent", particlesPosParent);
    fields.Required("particlesPos", particlesPos);
    fields.Required("decoArrowsController", decoArrowsController);
    fields.Required("mainButton", mainButton);
    fields.Check(topRows.size() == 3, "the table's first three places stand in the scene");
}

void MedalTournament::Init() {
    inst = this;
    // These scene values are the bases that Place, the claim's tween and the row offsets multiply,
    // so they are read before anything moves or fades.
    contentGridCellHeight = trans_content->Require<GridLayout>().CellSize().y;
    colliderAlpha = img_collider->Alpha();
    darkenAlpha = img_darken->Alpha();

    playerWindows.assign(topRows.begin(), topRows.end());
    rowTemplate->Owner().SetActive(false);
    // Places 4 and on are clones appended in order after the three scene rows, which keeps the
    // index equal to `place - 1`. Init must run only once, as another call would add the clones
    // again.
    for (int place = 4; place <= TournamentTable::PLACES; ++place) {
        Node& row = rowTemplate->Owner().Clone(trans_content.Get());
        row.SetName(fmt::format("place{}", place));
        row.SetActive(true);
        playerWindows.emplace_back(&row.Require<TournamentPlayerWindow>());
    }
    for (int i = 0; i < TournamentTable::PLACES; ++i) {
        playerWindows[i]->Init();
        playerWindows[i]->ShowPrize(TournamentTable::PrizeOfPlace(i + 1, topPrizes), i + 1,
                                    BandPicture(i + 1));
    }
    for (const auto& rows : {realPlayerWindows, realPlayerWindows_overlap}) {
        for (const Ref<TournamentPlayerWindow>& row : rows) {
            row->Init();
        }
    }
    upperDecoFXs.clear();
    for (TournamentDecoFX* fx : rt->GetAllInChildren<TournamentDecoFX>(Search::INCLUDE_INACTIVE)) {
        fx->Init();
        upperDecoFXs.emplace_back(fx);
    }
    decoArrowsController->Init();
    mainButton->Init();

    // The table is set up before Refresh, which reads its rows, and after the windows that Refresh
    // fills.
    table.Init(topPrizes);
    Refresh();

    img_collider->Owner().Require<MyButton>().onClick = [this] { HideDown(false); };
    btn_close->onClick = [this] { HideDown(false); };
    btn_claim->onClick = [this] { ClaimReward(); };
    // The particles wait for the slide to end; without a slide, onShown plays them directly.
    tween_posSwap.onComplete = [this] { PlayTopParticles(); };
    tween_prepareClaim.onUpdate = [this](float v) {
        img_darken->SetAlpha(darkenAlpha * v);
        rt_btnClaim->SetAnchoredPosition({rt_btnClaim->AnchoredPosition().x, CLAIM_LOW + CLAIM_RISE * v});
    };
    tween_btnClaimScaling.onUpdate = [this](float v) {
        rt_btnClaim_main->SetLocalScale(1 + CLAIM_PULSE * v);
    };
    tween_timerTxtFX.onUpdate = [this](float v) {
        text_timer->Owner().SetLocalScale({1, 1 + TIMER_PULSE * EquipSlotsController::Bounce(v), 1});
    };
    panel.node = rt;
    panel.onShown = [this] {
        if (usePosSwap) {
            tween_posSwap.Start();
        } else {
            PlayTopParticles();
        }
    };
    panel.onHidden = [this] { OnHidden(); };
    panel.Deact();
    img_collider->Owner().SetActive(false);
}

const TexturePtr& MedalTournament::BandPicture(int place) const {
    // The bounds are tested in rising order: place 10 gets the 6 to 10 picture, place 11 the next
    // one. Places 1 to 3 also get the first picture.
    return place <= 5    ? spr_prize_pos_4_5
           : place <= 10 ? spr_prize_pos_6_10
           : place <= 25 ? spr_prize_pos_11_25
                         : spr_prize_pos_26_50;
}

// The rules

void MedalTournament::CheckStartFinishTournament(bool afterBattle, int earnedPPAmount) {
    table.CheckStartFinishTournament(afterBattle, earnedPPAmount);
    Refresh();
}

void MedalTournament::OnMissionEnd(int earnedPPAmount) {
    table.OnMissionEnd(earnedPPAmount);
    Refresh();
}

// The panel may open itself a moment later, over the screen's first frames, before the warm-up of the
// whole canvas has reached it; so its pictures, the prizes of this table among them, are made first.
void MedalTournament::OnPlanetsMenuOpen() {
    CheckStartFinishTournament(false, -1);
    table.AddTimedPoints();
    // The timed points come after the Refresh inside CheckStartFinishTournament, so the rows are
    // drawn again.
    Refresh();
    // The flag is set by the same call that tests it, so later openings of the screen do not ask
    // again.
    if (!std::exchange(madeAhead, true)) {
        Renderer::RequestWarmUpFirst(Owner());
    }
}

void MedalTournament::Refresh() {
    const std::vector<TournamentRow>& rows = table.Rows();
    // Stops at the shorter of the two lists, so a table with fewer rows leaves the remaining
    // windows as they were.
    for (size_t i = 0; i < rows.size() && i < playerWindows.size(); ++i) {
        playerWindows[i]->Show(rows[i]);
    }
    const int place = table.PlayerPlace();
    if (place < 1) {
        return;
    }
    const TournamentRow& player = rows[place - 1];
    // All eight fixed windows are filled, since ShowUp decides only later which of them the
    // player's place calls for.
    for (const auto& fixed : {realPlayerWindows, realPlayerWindows_overlap}) {
        for (const Ref<TournamentPlayerWindow>& row : fixed) {
            row->Show(player);
            row->ShowPrize(player.prize, place, BandPicture(place));
        }
    }
}

void MedalTournament::ClaimReward() {
    if (!panel.IsOn()) {
        return;
    }
    const std::optional<TournamentPrize> prize = table.ClaimReward();
    // Without a prize from the table nothing is credited, and the button stays as it is.
    if (!prize) {
        return;
    }
    // Handed to the effect as its callback; the wait before closing begins only when the effect
    // calls it.
    const Action close = [this] { StartRoutine(CloseAfter(CLOSE_AFTER_PAY)); };
    if (prize->prizeType == PrizeType::GOLDA) {
        // Read before the credit, because the effect takes the old balance and the gain apart.
        // With 100 saved and a prize of 30 it gets 100 and 30, while the store already holds 130.
        const int before = Prefs::golda;
        Prefs::AddGolda(prize->prizeAmount, false, true);
        EarnedCoinsEffect::inst->Play(close, before, prize->prizeAmount, true);
    } else {
        const int before = Prefs::cores;
        Prefs::AddCores(prize->prizeAmount, false, true);
        EarnedCoresEffect::inst->Play(close, before, prize->prizeAmount, true);
    }
    btn_claim->SetEnabled(false);
    Tournament_MainButton::inst->SwitchOff();
}

// The panel

void MedalTournament::ShowUp() {
    // A panel that is opening, open or still hiding is refused too, so the layout below never runs
    // under a moving panel.
    if (table.State() == TournamentState::COOLDOWN || !panel.IsOff()) {
        return;
    }
    img_collider->Owner().SetActive(true);
    // A reserved banner takes room from both the panel and its list. The default heights shrink by
    // the same 87: -55 to -142, and 735 to 648.
    const bool banner = !Prefs::noAds() && AdsController::ReservesBanner();
    rt->SetSizeDelta({rt->SizeDelta().x, banner ? height_ads : height_noAds});
    rt_scrollView->SetSizeDelta(
        {rt_scrollView->SizeDelta().x, banner ? scrollViewHeight_ads : scrollViewHeight_noAds});
    Prefs::WriteFirstTournsmentShown();
    Prefs::WriteNewTournamentNotification(false);
    // Opening clears the notification, but the badge stays while a prize waits to be claimed.
    Tournament_MainButton::inst->ShowBadge(table.State() == TournamentState::CLAIM);

    // The last opening may have used a window of another place, so all are switched off before one
    // is chosen. An overlap window comes on only in PrepareClaim.
    for (const auto& fixed : {realPlayerWindows, realPlayerWindows_overlap}) {
        for (const Ref<TournamentPlayerWindow>& row : fixed) {
            row->Owner().SetActive(false);
            row->SetName(Prefs::playerName);
        }
    }
    const int place = table.PlayerPlace();
    // The first three places have a window each and all others share the fourth: place 2 gives
    // index 1, place 37 gives 3. A place below 1 goes negative here and is raised to 0 below.
    const int band = std::min(place, 4) - 1;
    currRealRlayerWindow = realPlayerWindows[std::max(band, 0)];
    currRealRlayerWindow_overlap = realPlayerWindows_overlap[std::max(band, 0)];
    currRealRlayerWindow->Owner().SetActive(true);
    PlayerRow().SetName(Prefs::playerName);

    table.RenewPreviousPlace();
    const int previous = table.PreviousPlace();
    // Must be settled before PlaceRows and before the panel is shown, as both PlaceRows and
    // onShown read it.
    usePosSwap = previous >= 0 && previous != place;
    PlaceRows(previous);

    for (const Ref<TournamentPlayerWindow>& row : playerWindows) {
        row->StartPrizeFX();
    }
    currRealRlayerWindow->StartPrizeFX();
    for (const Ref<TournamentDecoFX>& fx : upperDecoFXs) {
        fx->StartFX(0);
    }
    decoArrowsController->StartFX();
    // As far as the end of the table allows, with the rows laid out for their heights to count.
    trans_content->Require<GridLayout>().Arrange();
    const float scrollMax =
        std::max(0.f, contentGridCellHeight * TournamentTable::PLACES - rt_scrollView->Size().y);
    // Leaves four rows above the player's where it can. With cells of 83 and a view of 648, place
    // 20 scrolls by 15 * 83 = 1245, place 3 stays at 0, and place 50 is held to 50 * 83 - 648 =
    // 3502.
    trans_content->SetAnchoredPosition(
        {trans_content->AnchoredPosition().x,
         std::clamp(contentGridCellHeight * static_cast<float>(place - SCROLL_ROWS_ABOVE), 0.f, scrollMax)});

    if (table.State() == TournamentState::CLAIM) {
        PrepareClaim();
    } else {
        // OnHidden does not put the claim's button and darkening back, so an opening without a
        // claim sets their resting state itself.
        btn_claim->SetEnabled(false);
        img_darken->SetAlpha(0);
        rt_btnClaim->SetAnchoredPosition({rt_btnClaim->AnchoredPosition().x, CLAIM_LOW});
    }
    SoundPlayer::inst()->PlayMenuOpenClose(true);
    panel.Show(SHOW_TIME, Easing::InOutQuad);
}

// With a slide, the player's row is drawn last, over the others, and starts from its old place.
void MedalTournament::PlaceRows(int previous) {
    const int place = table.PlayerPlace();
    // Undoes the order and offsets that an earlier slide left behind.
    for (int i = 0; i < TournamentTable::PLACES; ++i) {
        playerWindows[i]->Owner().SetSiblingIndex(i);
        playerWindows[i]->posWrapper().SetAnchoredPosition({0, 0});
    }
    if (!usePosSwap || place < 1) {
        return;
    }
    // Drawing the player's row last takes it out of its cell, and the grid moves each row below it
    // up by one. This offset pushes them back down, leaving the player's new place open.
    for (int i = place; i < TournamentTable::PLACES; ++i) {
        playerWindows[i]->posWrapper().SetAnchoredPosition({0, -contentGridCellHeight});
    }
    PlayerRow().Owner().SetSiblingIndex(TournamentTable::PLACES);
    // Offsets count upwards from the last cell, where the grid now puts the player's row. Going
    // from place 10 to 3 with cells of 83, it starts 40 cells up, at 3320, and climbs 7 more, by
    // 581, to 3901, which is place 3.
    playerPosSwapStartY = contentGridCellHeight * static_cast<float>(TournamentTable::PLACES - previous);
    playerPosSwapDeltaY = contentGridCellHeight * static_cast<float>(previous - place);
    SwapPosition(0);
}

void MedalTournament::SwapPosition(float progress) {
    PlayerRow().posWrapper().SetAnchoredPosition({0, playerPosSwapStartY + playerPosSwapDeltaY * progress});
}

TournamentPlayerWindow& MedalTournament::PlayerRow() const {
    // Falls back to the first row when the player has no place, so the reference is valid; callers
    // that need the real row check the place first.
    return *playerWindows[std::max(table.PlayerPlace(), 1) - 1];
}

void MedalTournament::PlayTopParticles() {
    const int place = table.PlayerPlace();
    if (place >= 1 && place <= 3) {
        particlesPos[place - 1]->Play();
    }
}

// Runs from ShowUp, or from the tick that ends the tournament while the panel is up. It relies on
// ShowUp having chosen the overlap window, which takes over the prize effect from the row in the
// list.
void MedalTournament::PrepareClaim() {
    btn_claim->SetEnabled(true);
    tween_prepareClaim.Start();
    tween_btnClaimScaling.Start();
    text_timer->SetText("领取奖励");
    PlayerRow().StopPrizeFX();
    currRealRlayerWindow_overlap->Owner().SetActive(true);
    currRealRlayerWindow_overlap->StartPrizeFX();
}

void MedalTournament::HideDown(bool forced) {
    // A close during the opening is repeated once the panel is shown. `forced` only leaves out the
    // closing sound; the hiding itself is the same.
    if (panel.PutOffUntilShown([this] { HideDown(true); })) {
        return;
    }
    if (!panel.IsOn()) {
        return;
    }
    if (!forced) {
        SoundPlayer::inst()->PlayMenuOpenClose(false);
    }
    panel.Hide(HIDE_TIME, Easing::InOutQuad);
}

// Called when the hiding is over, so the effects keep running while the panel slides away. ShowUp
// starts them again at the next opening.
void MedalTournament::OnHidden() {
    img_collider->Owner().SetActive(false);
    for (const Ref<TournamentDecoFX>& fx : upperDecoFXs) {
        fx->StopFX();
    }
    decoArrowsController->StopFX();
    for (const Ref<TournamentPlayerWindow>& row : playerWindows) {
        row->StopPrizeFX();
    }
    for (const auto& fixed : {realPlayerWindows, realPlayerWindows_overlap}) {
        for (const Ref<TournamentPlayerWindow>& row : fixed) {
            row->StopPrizeFX();
        }
    }
    tween_prepareClaim.Break();
    tween_btnClaimScaling.Break();
    tween_posSwap.Break();
}

void MedalTournament::Place(float shown) {
    // Goes from -1090 when hidden to -1090 + 1020 = -70 when fully shown.
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, POS_HIDDEN + POS_RISE * shown});
    img_collider->SetAlpha(colliderAlpha * shown);
}

bool MedalTournament::OneSecondTick(Text& buttonTime) {
    if (table.State() != TournamentState::ACTIVE) {
        return false;
    }
    // Taken once, so that the end check and the time left agree on the same moment.
    const DateTime now = WallClock::Now();
    if (table.CheckTimeUp(now)) {
        if (!panel.IsOff()) {
            PrepareClaim();
        } else if ((*hostIsIdle)() && !Lessons::inst->InMenuTutorialActive()) {
            ShowUp();
        }
        return true;
    }
    const std::string left = HoursMinutesAndSeconds(table.TimeLeft(now));
    buttonTime.SetText(left);
    if (!panel.IsOff()) {
        text_timer->SetText(left);
        tween_timerTxtFX.Start();
    }
    return false;
}

void MedalTournament::LateUpdate() {
    if (panel.IsOff() || table.PlayerPlace() < 1) {
        return;
    }
    // Follows the wrapper rather than the row, since SwapPosition moves the wrapper. The particles
    // and the overlap window thus stay on the player's row while it slides.
    Node& wrapper = PlayerRow().posWrapper();
    particlesPosParent->SetPosition(wrapper.Position());
    if (table.State() == TournamentState::CLAIM && currRealRlayerWindow_overlap) {
        currRealRlayerWindow_overlap->Owner().SetPosition(wrapper.Position());
    }
}

} // namespace game
