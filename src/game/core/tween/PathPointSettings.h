#pragma once

#include "game/Prelude.h"

namespace game {

// Gives a point of a path angles beyond -180..180, for a turn that goes the long way round.
class PathPointSettings : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("rotationOptional", rotationOptional); }

    Vec3 rotationOptional;
};

} // namespace game
