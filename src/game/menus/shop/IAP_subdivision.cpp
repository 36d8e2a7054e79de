/*
 * Slides a shop section up from below while its header fades, and sets its tiles going when the
 * panel's start delay ends. One panel drives both directions: its value goes to Place, and
 * MoveTiles reads its state to choose between showing and hiding.
 */
#include "game/menus/shop/IAP_subdivision.h"

#include "game/menus/shop/IAP_offer.h"

namespace game {
namespace {

constexpr float DELTA_POS_Y = 200;
constexpr float TIME_SHOW_UP = 0.4f;
constexpr float TIME_HIDE_DOWN = 0.21f;
constexpr float DELAY_TIME_SHOW = 0.15f;
constexpr float DELAY_TIME_HIDE = 0.1f;

} // namespace

void IAP_subdivision::Bind(Fields& fields) {
    fields.Required("go_header", go_header);
}

void IAP_subdivision::Init() {
    const auto tiles = Owner().GetAllInChildren<IAP_offer>(Search::INCLUDE_INACTIVE);
    offers.assign(tiles.begin(), tiles.end());
    header = FadeGroup(*go_header);
    // The resting height that Place measures from, so Init must run while the section stands in
    // its place.
    stdPosY = Owner().AnchoredPosition().y;
    panel.tween.onStartDelayComplete = [this] { MoveTiles(); };
    panel.Deact();
}

void IAP_subdivision::ShowUp(int delayIndex) {
    if (!panel.IsOnOrShowing()) {
        Place(0);
        panel.Show(TIME_SHOW_UP, {}, DELAY_TIME_SHOW * static_cast<float>(delayIndex));
    }
}

void IAP_subdivision::HideDown(int delayIndex) {
    if (panel.IsOnOrShowing()) {
        panel.Hide(TIME_HIDE_DOWN, {}, DELAY_TIME_HIDE * static_cast<float>(delayIndex));
    }
}

void IAP_subdivision::SetOffersBtnsEnabled(bool isEnabled) {
    for (const Ref<IAP_offer>& offer : offers) {
        offer->SetButtonEnabled(isEnabled);
    }
}

// The header fades evenly while the slide is eased.
void IAP_subdivision::Place(float shown) {
    header.SetOpacity(shown);
    const float risen = panel.IsHiding() ? Easing::InOutQuad(shown) : Easing::OutBack(shown);
    // Shown 0 stands 200 below rest and risen 0.5 stands 100 below; OutBack passes 1 on the way
    // up, so the section overshoots before it settles.
    Owner().SetAnchoredPosition({0, stdPosY - DELTA_POS_Y * (1 - risen)});
}

// The tile that came last goes first.
void IAP_subdivision::MoveTiles() {
    std::vector<Ref<IAP_offer>> tiles = offers;
    // Filtered on a copy, so offers keeps the tiles that are off now. With the middle of three
    // off, the others take turns 0 and 1, without a gap.
    std::erase_if(tiles, [](const Ref<IAP_offer>& tile) { return !tile->Owner().IsActiveSelf(); });
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < count; ++i) {
        if (panel.IsShowing()) {
            tiles[i]->ShowUp(i);
        } else {
            tiles[i]->HideDown(count - 1 - i);
        }
    }
}

} // namespace game
