#pragma once

#include "game/Prelude.h"

namespace game {

// Keeps its node on a bone of another body, so that equipment can span several bones and still be one
// branch, with its own paint and outline.
class BoneFollower : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("bone", bone); }

    // Gives `node` the world pose of `target`, size included. Its own parents must not be scaled.
    static void Match(Node& node, const Node& target, Vec3 offset = Vec3(0));

private:
    // The last phase before drawing, when clips and weapons have had their say on the bone.
    void Layout() override { Match(Owner(), *bone); }

    Ref<Node> bone;
};

} // namespace game
