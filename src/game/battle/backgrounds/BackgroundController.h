#pragma once

#include "game/battle/backgrounds/Background.h"

namespace game {

// Knows which location is current, and holds the default one and the sea that several of them share.
class BackgroundController : public Component {
public:
    static inline Ref<BackgroundController> inst;

    void Bind(Fields& fields) override;
    void Init();

    Background& GetDefaultBG() const { return *backgrounds.front(); }
    // There is one from the first prepare state on.
    Background& currBackground() const { return *current; }

    // Switches the previous location off, but not yet the new one on.
    void SetCurrBackground(Background& newCurrBg);
    void PrepareCurrBackground(bool setSkyboxParamsImmediately);
    void SetWaterEnabled(bool isEnabled);

private:
    std::vector<Ref<Background>> backgrounds;
    Ref<Node> backgroundWater;
    Ref<Background> current;
};

} // namespace game
