/*
 * Writes a reward of 12 as "x12", opens the popup with that element, and starts the star sweep
 * once the element shows up.
 */
#include "game/worldmap/screen/Income_planetPoints.h"

#include "game/ui/popups/Income.h"

namespace game {

void Income_planetPoints::Bind(Fields& fields) {
    fields.Required("incomeElement", incomeElement);
    fields.Required("rt_stars", rt_stars);
    fields.Optional("starsX_from", starsX_from);
    fields.Optional("starsX_diff", starsX_diff);
}

void Income_planetPoints::ShowReward(int reward) {
    incomeElement->SetAmountText(fmt::format("x{}", reward));
    incomeElement->OnShowUpStart([this] { tween_stars.Start(); });
    Income::inst->PrepareAndShow_var1({incomeElement}, -180, 20, 0.95f, 200, 0.35f);
}

void Income_planetPoints::MoveStars(float progress) {
    // With the default fields the stars run from 147 through 0 at half progress to -147.
    rt_stars->SetAnchoredPosition({starsX_from + starsX_diff * progress, 0});
}

} // namespace game
