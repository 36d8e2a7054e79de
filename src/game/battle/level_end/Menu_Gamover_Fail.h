#pragma once

#include "game/battle/level_end/OfferPanel.h"

namespace game {

class ReviveTimer;

// The defeat panel: until its count runs out, a video or some cores put the player back into the fight.
class Menu_Gamover_Fail : public OfferPanel {
public:
    static inline Ref<Menu_Gamover_Fail> inst;

    void Bind(Fields& fields) override;

    // Opens the shop over the panel, for cores to revive with, and calls back as it closes; false when it
    // cannot open.
    using ShopOpener = std::function<bool(Action onClosed)>;

    void ShowUp(ShopOpener shop);
    void HideDown();

private:
    void OnCreate() override;
    void Decline() override;

    void AdRevive();
    void CoresRevive();
    void OpenShop();
    void Revive();

    Ref<ReviveTimer> reviveTimer;
    ShopOpener openShop;
};

} // namespace game
