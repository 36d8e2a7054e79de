#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

// The gauge beside the reticle that fills while the plasma gun charges.
class ChargeFill : public Component {
public:
    static inline Ref<ChargeFill> inst;

    void Bind(Fields& fields) override;

    void ShowUp() { Owner().SetActive(true); }
    void HideDown() { Owner().SetActive(false); }
    void SetPercent(float percent);

private:
    void OnCreate() override;

    Ref<Image> img_fill;
    Gradient fillGradient;
};

} // namespace game
