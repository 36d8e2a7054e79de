#pragma once

#include "game/core/Poll.h"
#include "game/menus/tab_bar/MM_Btn.h"

namespace game {

// The tab that leads to a fight: the play button at first, and the planets map once the shop has been
// taught. Its badge stands for a planet that can be unlocked or a core-boosted mission.
class MM_Btn_Missions : public MM_Btn {
public:
    static inline Ref<MM_Btn_Missions> inst;

    void Bind(Fields& fields) override;

    void Init() override;
    bool CanShowUpThisMenu() const override;
    bool CanHideDownThisMenu() const override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void ToggleThisMenuOn() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;

    void CheckAndStartNotif_CoreBoostedLvl(bool cblIsAvailable);

private:
    void Update() override;

    bool CanWearBadge() const;

    Ref<Node> badge;

    bool cblNotif_active = false; // The boost runs out by itself, so its badge is looked at again.
    Poll badgePoll{5};
};

} // namespace game
