/*
 * Slides the blades between their sheathed place and the parent's origin, driven by the demo or by
 * a punch, both through Extend.
 */
#include "game/player/weapons/melee/MeleeDaggerKnuckles.h"

namespace game {

void MeleeDaggerKnuckles::Bind(Fields& fields) {
    BladedWeapon::Bind(fields);
    fields.Required("bladesTransform", bladesTransform);
    fields.Required("bladesCurve", tweenBlades.easing);
}

void MeleeDaggerKnuckles::Init() {
    BladedWeapon::Init();
    // Must be read before the first Extend moves the node, as it is the sheathed place that later
    // positions are scaled from.
    bladesPosStd = bladesTransform->LocalPosition();
}

void MeleeDaggerKnuckles::SelectThisEquip() {
    BladedWeapon::SelectThisEquip();
    StartDemo([this](float share) { Extend(share); });
}

void MeleeDaggerKnuckles::Unselect() {
    BladedWeapon::Unselect();
    Sheathe();
}

void MeleeDaggerKnuckles::OnGoActive() {
    BladedWeapon::OnGoActive();
    Sheathe();
}

void MeleeDaggerKnuckles::OnAttackStart() {
    BladedWeapon::OnAttackStart();
    tweenBlades.Start();
    PlayBladeSound();
}

void MeleeDaggerKnuckles::Extend(float share) {
    // Share 0 is sheathed and 1 fully out: from z -0.4, a share of 0.75 gives -0.1.
    bladesTransform->SetLocalPosition(bladesPosStd * (1 - share));
}

void MeleeDaggerKnuckles::Sheathe() {
    // Comes first, or a running demo would push the blades out again.
    BreakDemo();
    Extend(0);
}

} // namespace game
