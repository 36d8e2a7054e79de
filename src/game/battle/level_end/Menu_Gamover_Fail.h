#pragma once

#include "game/battle/level_end/OfferPanel.h"

namespace game {

class ReviveTimer;

// The defeat panel: until its count runs out, a video or some cores put the player back into the fight.
class Menu_Gamover_Fail : public OfferPanel {
public:
    static inline Ref<Menu_Gamover_Fail> inst;

    void Bind(Fields& fields) override;

    void ShowUp();
    void HideDown();

private:
    void OnCreate() override;
    void Decline() override;

    void AdRevive();
    void CoresRevive();
    void OpenShop();
    void Revive();

    Ref<ReviveTimer> reviveTimer;
};

} // namespace game
