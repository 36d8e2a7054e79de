/*
 * Reels the body with one tween that sets the node's angles from two curves and the head's x angle
 * from an eased turn, both mirrored by a sense drawn anew at each play.
 */
#include "game/roster/common/StunWobble.h"

namespace game {

void StunWobble::Bind(Fields& fields) {
    fields.Required("headBoneTransform", headBoneTransform);
    fields.Optional("stunnedRot", stunnedRot);
    fields.Optional("headStunnedRot", headStunnedRot);
    fields.Required("curveStunnedRot", curveStunnedRot);
    fields.Required("curveStunnedRotX", curveStunnedRotX);
}

void StunWobble::Play(float seconds) {
    sense = Tween::RandomBoolean() ? 1 : -1;
    tweenStunnedRot.lateUpdate = true; // To win over the animator.
    tweenStunnedRot.SetTime(seconds);
    tweenStunnedRot.Start();
}

void StunWobble::Stop() {
    tweenStunnedRot.Break();
    Owner().SetLocalAngles({});
}

void StunWobble::Reel(float v) {
    const float roll = curveStunnedRot.Evaluate(v);
    // With the default stunnedRot, both curves at 1 and a sense of 1, this gives -20, 14 and -8
    // degrees.
    Owner().SetLocalAngles(stunnedRot * Vec3(-curveStunnedRotX.Evaluate(v), roll, roll) * sense);

    Vec3 head = headBoneTransform->LocalAngles();
    // Only x is replaced, so the head keeps its other two angles.
    head.x = sense * headStunnedRot * Easing::OutQuad(v);
    headBoneTransform->SetLocalAngles(head);
}

} // namespace game
