/*
 * Writes one reward into the places of a page and runs its decorations while the page is enabled.
 * Init has to come before the page is enabled, because OnEnable starts only the decorations that
 * Init has gathered. Present may then fill the page; places that are not bound are passed over.
 */
#include "game/menus/vip/VipRewardPage.h"

#include "engine/ui/Text.h"
#include "game/menus/TournamentDecoFX.h"

namespace game {
namespace {

std::string DateText(DateTime date) {
    return fmt::format("{} {}, {}", Tween::MonthToStr(date.Month()), Tween::IntToOrdinal(date.Day()),
                       date.Year());
}

// Hours 5, minutes 7 and seconds 9 give 05:07:09.
std::string TimerText(std::optional<TimeSpan> left) {
    return left ? fmt::format("{:02}:{:02}:{:02}", left->Hours(), left->Minutes(), left->Seconds())
                : "--:--:--";
}

} // namespace

void VipRewardPage::Prize::Bind(Fields& fields) {
    fields.Required("node", node);
    fields.Required("text", text);
}

void VipRewardPage::Prize::Show(bool isPaid, std::string caption) const {
    // The look and boxes are optional, so their node may be null. The text is used without a check
    // of its own and must be bound whenever the node is.
    if (node) {
        node->SetActive(isPaid);
        text->SetText(std::move(caption));
    }
}

void VipRewardPage::Bind(Fields& fields) {
    fields.Optional("look", look);
    fields.Optional("boxes", boxes);
    fields.Required("coins", coins);
    fields.Required("cores", cores);
    fields.Required("nothing", nothing);
    fields.Required("text_timer", text_timer);
}

void VipRewardPage::Init() {
    // Inactive children are included, so decorations hidden at this moment are prepared too. Init
    // adds to the list without clearing it, so a second call would enter each one twice.
    for (TournamentDecoFX* decoration :
         Owner().GetAllInChildren<TournamentDecoFX>(Search::INCLUDE_INACTIVE)) {
        decoration->Init();
        decorations.emplace_back(decoration);
    }
}

void VipRewardPage::OnEnable() {
    for (const Ref<TournamentDecoFX>& decoration : decorations) {
        decoration->StartFX(0);
    }
}

void VipRewardPage::OnDisable() {
    for (const Ref<TournamentDecoFX>& decoration : decorations) {
        decoration->StopFX();
    }
}

void VipRewardPage::Present(const VipReward& reward, DateTime lookUntil,
                            std::optional<TimeSpan> untilNextDaily) {
    look.Show(reward.look, DateText(lookUntil));
    boxes.Show(reward.boxes);
    coins.Show(reward.coins);
    cores.Show(reward.cores);
    // Compares the whole reward with an empty one, so a single prize of any kind hides this node.
    nothing->SetActive(reward == VipReward{});
    text_timer->SetText(TimerText(untilNextDaily));
}

} // namespace game
