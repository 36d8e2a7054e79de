#pragma once

#include "game/ui/buttons/MyButton.h"

namespace game {

// The area in front of the customizer in which a drag turns it.
class PlayerCustomizerRotator : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

private:
    void OnDisable() override { isHeld = false; }
    void Update() override;

    Ref<MyButton> button;
    float rotationSpeed = 50;

    bool isHeld = false;
    float lastMouseX = 0;
};

} // namespace game
