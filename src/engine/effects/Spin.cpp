/*
 * Turns the node a little further at each update, multiplying on the right so that the step
 * follows the node's own axes.
 */
#include "engine/effects/Spin.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

void Spin::Bind(Fields& fields) {
    fields.Required("spin", degreesPerSecond);
}

void Spin::Update() {
    const Quat step = FromEuler(degreesPerSecond * Time::Delta());
    // Normalizing keeps rounding errors from building up over many steps.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * step));
}

} // namespace engine
