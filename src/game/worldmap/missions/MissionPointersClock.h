#pragma once

#include "game/Prelude.h"

namespace game {

// Spreads a pack's markers over a planet's face, as the tip of a hand that turns and varies in length.
class MissionPointersClock : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void Prepare(int count);
    // In the world. Each call draws anew.
    Vec3 GetPosition(int index);

private:
    Ref<Node> trans_center;
    Ref<Node> trans_hand;

    float posY_std = 0;
    float startRotationZ = 0;
    float angleStep = 0;
    float anglesMaxOffset = 0;
    float yMaxOffset_out = 0;
    float yMaxOffset_in = 0;
};

} // namespace game
