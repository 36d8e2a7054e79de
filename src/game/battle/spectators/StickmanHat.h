#pragma once

#include "game/core/values/TransformValues.h"

namespace game {

// A spectator's hat, which knows how it sits on a head.
class StickmanHat : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("transformValues", transformValues); }

    void Wear(Node& head) {
        Owner().SetParent(&head);
        transformValues.ApplyTo(Owner());
        Owner().SetActive(true);
    }

    void Disable() { Owner().SetActive(false); }

private:
    TransformValues transformValues;
};

} // namespace game
