#pragma once

#include <vector>

#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class IAP_offer;

// A section of the shop. It rises into place as its header fades in, and pops its tiles one by one.
class IAP_subdivision : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // Each waits its turn, `delayIndex`.
    void ShowUp(int delayIndex);
    void HideDown(int delayIndex);

    void SetOffersBtnsEnabled(bool isEnabled);

private:
    void Place(float shown);
    void MoveTiles();

    Ref<Node> go_header;

    std::vector<Ref<IAP_offer>> offers;
    FadeGroup header;
    float stdPosY = 0;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
};

} // namespace game
