/*
 * Copies a target's world pose onto a node; the offset is in the target's own space.
 */
#include "game/player/items/BoneFollower.h"

namespace game {

void BoneFollower::Match(Node& node, const Node& target, Vec3 offset) {
    node.SetPosition(target.ToWorld(offset));
    node.SetRotation(target.Rotation());
    node.SetLocalScale(target.WorldScale());
}

} // namespace game
