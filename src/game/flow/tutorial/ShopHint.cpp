/*
 * Stands a pointer and its spotlight by one target after another. A stance describes the pose, and
 * there are two ways into it: Show hangs the hint from the target and fades it in there, while
 * GoToPos and Follow slide it over from where it stands. Every pose is applied by Take and every
 * opacity by Fade.
 */
#include "game/flow/tutorial/ShopHint.h"

#include <cmath>

namespace game {
namespace {

constexpr float HIDE_TIME = 0.15f;

} // namespace

void ShopHint::Stance::Bind(Fields& fields) {
    fields.Required("at", at);
    fields.Optional("turn", turn);
    fields.Required("holeAt", holeAt);
    fields.Required("holeScale", holeScale);
    fields.Optional("arrowSize", arrowSize);
    fields.Optional("time", time);
    fields.Optional("delay", delay);
}

void ShopHint::Bind(Fields& fields) {
    fields.Required("look", look);
    fields.Required("arrow", arrow);
    fields.Required("roundHole", roundHole);
    fields.Required("menuBar", menuBar);
    fields.Required("comboOffer", comboOffer);
    fields.Required("lootBoxOpenButton", lootBoxOpenButton);
    fields.Required("lootBoxHolder", lootBoxHolder);
    fields.Required("slots", slots);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("flaskButton", flaskButton);
    fields.Required("mergeItems", mergeItems);
    fields.Required("mergeButton", mergeButton);
}

void ShopHint::OnCreate() {
    // Read before anything can hang the hint elsewhere. Unparent, Follow and the loot box hints
    // all depend on it.
    home = Owner().Parent();
    parts = FadeGroup(*look);
    panel.node = look;
    panel.Deact();
}

void ShopHint::Show(const Stance& stance, Node& parent) {
    // A move still under way would overwrite the new stance at its next step.
    tweenPosGo.Break();
    Owner().SetParent(&parent, false);
    Owner().SetLocalScale(1);
    Take(stance);
    // Hide may have left a lower value here, which would cap the new fade.
    fullOpacity = 1;
    Fade(0);
    panel.Show(stance.time, {}, stance.delay);
}

void ShopHint::Hide() {
    if (panel.IsOnOrShowing()) {
        // Hidden at an opacity of 0.4, the hint fades from 0.4 down to 0 rather than flashing up
        // to 1 first.
        fullOpacity = opacity;
        panel.Hide(HIDE_TIME);
    }
}

void ShopHint::Fade(float shown) {
    opacity = fullOpacity * shown;
    parts.SetOpacity(opacity);
}

void ShopHint::ShowPointToEquipSlot(EquipSlotType type, Node& slot) {
    const Stance& stance = slots[static_cast<size_t>(type)];
    // The shield's slot grows from nothing, and would take the hint's size with it.
    if (type == EquipSlotType::SHIELD) {
        Follow(stance, slot);
    } else {
        GoToPos(stance, slot);
    }
}

void ShopHint::GoToPos(const Stance& stance, Node& parent) {
    // The new parent comes first, with the hint kept in place on the screen, so that the start of
    // the move is read in the same space as its end.
    Owner().SetParent(&parent);
    from = {.at = Vec2(Owner().LocalPosition()),
            .turn = Owner().LocalAngles().z,
            .holeAt = Vec2(roundHole->LocalPosition()),
            .holeScale = Vec2(roundHole->LocalScale()),
            .arrowSize = arrow->LocalScale().x};
    to = stance;
    followed = nullptr;
    tweenPosGo.SetTime(stance.time);
    tweenPosGo.Start();
}

void ShopHint::Follow(const Stance& stance, Node& target) {
    GoToPos(stance, *home);
    // Set after GoToPos, which clears it. The hint hangs from home here, so the stance's position
    // is an offset from the target in home's units, whatever the target's own scale.
    followed = &target;
}

void ShopHint::Move(float progress) {
    // Worked out anew at each step, so a target that is still sliding is met where it is. With the
    // target at (100, 40) in home's space and an offset of (10, 0), the move ends at (110, 40).
    const Vec2 origin = followed ? Vec2(home->ToLocal(followed->Position())) : Vec2(0);
    // The turn takes the short way round: from 350 to 10 it goes 20 forward, not 340 back.
    Take({.at = Lerp(from.at, origin + to.at, progress),
          .turn = from.turn + SignedAngle(to.turn - from.turn) * progress,
          .holeAt = Lerp(from.holeAt, to.holeAt, progress),
          .holeScale = Lerp(from.holeScale, to.holeScale, progress),
          .arrowSize = std::lerp(from.arrowSize, to.arrowSize, progress)});
}

void ShopHint::Take(const Stance& stance) {
    Owner().SetLocalPosition(Vec3(stance.at, 0));
    Owner().SetLocalAngles({0, 0, stance.turn});
    roundHole->SetLocalPosition(Vec3(stance.holeAt, 0));
    roundHole->SetLocalScale(Vec3(stance.holeScale, 1));
    arrow->SetLocalScale(stance.arrowSize);
}

} // namespace game
