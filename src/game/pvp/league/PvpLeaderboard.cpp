/*
 * Shows the rows of `board` and lays a highlighted copy over the player's own row. ShowUp loads
 * the board, fills the rows, picks out the player's and hides its content; SlideOverlay then gives
 * the copy an offset that a tween brings to zero. LateUpdate places the copy on the grid row and
 * adds that offset, so it also follows scrolling. Init must come first, as it gives the board its
 * row ids and measures the grid. SwitchToClaim darkens the board and ends with particles for a top
 * place.
 */
#include "game/pvp/league/PvpLeaderboard.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/pvp/league/PvpOpponentWindow.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr float SLIDE_DELAY = 0.2f;

} // namespace

void PvpLeaderboard::Bind(Fields& fields) {
    fields.Required("board", board);
    fields.Required("pvpOpponentWindows_123", pvpOpponentWindows_123);
    fields.Required("pvpOpponentWindows_ordinary", pvpOpponentWindows_ordinary);
    fields.Required("pvpWindows_123_realPlayer_overlay", pvpWindows_123_realPlayer_overlay);
    fields.Required("pvpWindow_ordinary_realPlayer_overlay", pvpWindow_ordinary_realPlayer_overlay);
    fields.Required("scrollRect_viewport", scrollRect_viewport);
    fields.Required("rt_contentOrdinary", rt_contentOrdinary);
    fields.Required("overlayMask", overlayMask);
    fields.Required("img_darkenClaim", img_darkenClaim);
    fields.Required("curve_darkenClaimAlpha", curve_darkenClaimAlpha);
    fields.Required("pes_pos123", pes_pos123);
    fields.Optional("maskPaddingTop_123", maskPaddingTop_123);
    fields.Optional("maskPaddingTop_ordinary", maskPaddingTop_ordinary);
    fields.Optional("maskPaddingBottom", maskPaddingBottom);
    fields.Optional("gridStepY_123", gridStepY_123);
    fields.Optional("gridStepY_ordinary", gridStepY_ordinary);
    fields.Optional("contentOffsetY", contentOffsetY);
    fields.Check(pvpOpponentWindows_ordinary.size() >= LeagueBoard::LEAST_ORDINARY_ROWS,
                 "the board needs seven ordinary rows or more");
}

void PvpLeaderboard::Init() {
    std::vector<int> topIDs;
    std::vector<int> ordinaryIDs;
    for (const Ref<PvpOpponentWindow>& row : pvpOpponentWindows_123) {
        topIDs.push_back(row->placeholderID);
    }
    for (const Ref<PvpOpponentWindow>& row : pvpOpponentWindows_ordinary) {
        ordinaryIDs.push_back(row->placeholderID);
    }
    board.SetRows(topIDs, ordinaryIDs);
    board.Load();

    darkenAlpha = img_darkenClaim->Alpha();
    const GridLayout& grid = rt_contentOrdinary->Require<GridLayout>();
    // The distance from one row to the next: a cell of 60 with a spacing of 2 gives 62.
    gridCellHeight = grid.CellSize().y + grid.Spacing().y;
    // The slide may have used a wider opening than the final place needs; this brings back the
    // padding for that place.
    tween_overlaySlide.onComplete = [this] { SetMaskTop(maskPaddingTop_curr); };
    tween_claim.onComplete = [this] {
        // Keeps the index inside the array: place 1 uses entry 0, and place 4 plays nothing.
        if (playerPlace >= 1 && playerPlace <= LeagueBoard::TOP_ROWS) {
            ParticleSystem& particles = *pes_pos123[playerPlace - 1];
            particles.Owner().SetPosition(window_realPlayer_overlay->Owner().Position());
            particles.Play();
        }
    };
    Owner().SetActive(false);
}

void PvpLeaderboard::DarkenForClaim(float progress) {
    img_darkenClaim->SetAlpha(darkenAlpha * curve_darkenClaimAlpha.Evaluate(progress));
}

void PvpLeaderboard::SetShown(float shown) {
    Owner().SetActive(shown > 0);
    Owner().SetLocalScale(Vec3(1, shown, 1));
    // Scrolling waits until the board has its full height.
    scrollRect_viewport->SetEnabled(shown >= 1);
}

void PvpLeaderboard::ShowUp(bool afterClaim) {
    Owner().SetActive(true);
    // Tweens from an earlier showing would go on changing the offset and the darkening while the
    // rows are rebuilt.
    tween_overlaySlide.Break();
    tween_claim.Break();
    img_darkenClaim->Owner().SetActive(false);
    board.Load();
    playerPlace = board.pvpPlace;

    window_realPlayer_inGrid = nullptr;
    window_realPlayer_overlay = nullptr;
    for (int i = 0; i < LeagueBoard::TOP_ROWS; ++i) {
        const bool isPlayer = pvpOpponentWindows_123[i]->ReadDataAndPrepare();
        pvpWindows_123_realPlayer_overlay[i]->Owner().SetActive(isPlayer);
        if (isPlayer) {
            window_realPlayer_inGrid = pvpOpponentWindows_123[i];
            window_realPlayer_overlay = pvpWindows_123_realPlayer_overlay[i];
        }
    }
    pvpWindow_ordinary_realPlayer_overlay->Owner().SetActive(false);
    for (const Ref<PvpOpponentWindow>& row : pvpOpponentWindows_ordinary) {
        // ReadDataAndPrepare stands first so that it runs for every row; with the operands
        // swapped, the rows after the player's would not be filled.
        if (row->ReadDataAndPrepare() && !window_realPlayer_inGrid) {
            window_realPlayer_inGrid = row;
            window_realPlayer_overlay = pvpWindow_ordinary_realPlayer_overlay;
            window_realPlayer_overlay->Owner().SetActive(true);
        }
    }
    if (!window_realPlayer_inGrid) {
        return; // Nothing to highlight until the board is rebuilt.
    }
    // The overlay shows the same player, so the grid row keeps its space but not its content.
    window_realPlayer_inGrid->SetContentShown(false);
    window_realPlayer_overlay->ShowPlayer(Prefs::playerName, playerPlace, board.pvpPoints);
    window_realPlayer_overlay->RealPlayer_SetBgColor(true);

    const int previous = Prefs::RenewPVPprevPlace(playerPlace);
    maskPaddingTop_curr = playerPlace <= LeagueBoard::TOP_ROWS ? maskPaddingTop_123 : maskPaddingTop_ordinary;
    SlideOverlay(playerPlace, previous);
    // After a claim the scroll position stays as it is.
    if (!afterClaim) {
        SetOrdinaryContentPos();
    }
}

void PvpLeaderboard::SlideOverlay(int place, int previous) {
    // A negative previous place means that there is nothing to slide from, and an unchanged place
    // needs no slide.
    if (previous < 0 || place == previous) {
        SetMaskTop(maskPaddingTop_curr);
        realPlayerOverlay_currOffsetY = 0;
        return;
    }
    constexpr int TOP = LeagueBoard::TOP_ROWS;
    // A slide that touches the top rows needs the taller opening at once: from place 3 to 8 the
    // default padding is 5 while moving and 205 after it.
    SetMaskTop(place <= TOP || previous <= TOP ? maskPaddingTop_123 : maskPaddingTop_ordinary);
    // The player's row takes its place from the board's pvpPlace instead of the row's own field.
    const auto placeOf = [this](const BoardRow& row) {
        return row.isRealPlayer ? board.pvpPlace : row.place;
    };
    const float offset = SlideStart(place, previous, placeOf(board.OrdinaryRows().front()),
                                    placeOf(board.OrdinaryRows().back()), gridStepY_123, gridStepY_ordinary);
    // The row stands for the old place, below (or above) the new one, and slides into it.
    tween_overlaySlide.SetFrom(offset);
    tween_overlaySlide.SetTo(0);
    // Set now as well, because the tween waits for its delay and LateUpdate would meanwhile draw
    // the row at its new place.
    realPlayerOverlay_currOffsetY = offset;
    tween_overlaySlide.Start(SLIDE_DELAY);
}

float PvpLeaderboard::SlideStart(int place, int previous, int firstRowPlace, int lastRowPlace, float step123,
                                 float stepOrdinary) {
    constexpr int TOP = LeagueBoard::TOP_ROWS;
    // Between the top rows and the ordinary ones lie either the fourth place's row or a gap of two rows.
    const float border = previous == TOP + 1 || place == TOP + 1 ? step123 : 2 * stepOrdinary;
    // A negative result starts below the new place. With steps of 70 and 62, going from 3 to 2
    // gives -70, from 4 to 1 gives -140 - 70 = -210, and from 8 to 3 gives 0 - 124 = -124.
    if (place <= TOP) {
        return previous <= TOP ? step123 * static_cast<float>(place - previous)
                               : step123 * static_cast<float>(place - TOP) - border;
    }
    if (previous <= TOP) {
        return border;
    }
    // The old place is held within the shown rows, so that the slide does not start far outside
    // them. With rows 6 to 12 and a step of 62, going from 20 to 9 counts from 12 and gives -186,
    // while going from 4 to 9 counts from 6 and gives 186.
    const int from = previous >= firstRowPlace ? std::min(previous, lastRowPlace) : firstRowPlace;
    return stepOrdinary * static_cast<float>(place - from);
}

void PvpLeaderboard::SetMaskTop(float top) {
    overlayMask->SetPadding({0, maskPaddingBottom, 0, top});
}

void PvpLeaderboard::SetOrdinaryContentPos() {
    // Elasticity is off while the content is moved, and comes back only after the remaining
    // movement is stopped.
    scrollRect_viewport->SetElastic(false);
    rt_contentOrdinary->Require<GridLayout>().Arrange();
    const int row = OrdinaryRowOfPlayer();
    // Two rows beyond the default one at a height of 62 give contentOffsetY + 124. Rows before it
    // can make the sum negative, which the max below turns into 0; the top league and a player
    // outside these rows also rest at 0.
    const float y = board.IsInTopLeague() || row < 0
                        ? 0
                        : contentOffsetY +
                              gridCellHeight * static_cast<float>(
                                                   row - LeagueBoard::REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID);
    rt_contentOrdinary->SetAnchoredPosition({rt_contentOrdinary->AnchoredPosition().x, std::max(0.f, y)});
    scrollRect_viewport->StopMovement();
    scrollRect_viewport->SetElastic(true);
}

int PvpLeaderboard::OrdinaryRowOfPlayer() const {
    for (int i = 0; i < std::ssize(pvpOpponentWindows_ordinary); ++i) {
        if (pvpOpponentWindows_ordinary[i] == window_realPlayer_inGrid) {
            return i;
        }
    }
    // Also the answer when the player is in the top three, since the grid window is then not among
    // the ordinary ones.
    return -1;
}

void PvpLeaderboard::SwitchToClaim() {
    if (!board.IsInTopLeague()) {
        SetOrdinaryContentPos();
    }
    if (window_realPlayer_overlay) {
        window_realPlayer_overlay->RealPlayer_SetBgColor(false);
    }
    img_darkenClaim->Owner().SetActive(true);
    // The fade starts from clear, so the alpha of an earlier claim does not flash before the first
    // step.
    img_darkenClaim->SetAlpha(0);
    tween_claim.Start();
}

void PvpLeaderboard::LateUpdate() {
    if (!window_realPlayer_inGrid || !window_realPlayer_overlay) {
        return;
    }
    Node& overlay = window_realPlayer_overlay->Owner();
    // The position is copied afresh before the offset is added, so the offset does not build up
    // from call to call. It is added in local units, like the grid steps that it comes from.
    overlay.SetPosition(window_realPlayer_inGrid->Owner().Position());
    overlay.SetLocalPosition(overlay.LocalPosition() + Vec3(0, realPlayerOverlay_currOffsetY, 0));
}

} // namespace game
