#pragma once

#include "game/core/Poll.h"
#include "game/menus/tab_bar/MM_Btn.h"
#include "game/menus/tab_bar/TabScreen.h"

namespace game {

// The tab that leads to a fight: the play button at first, and the planets map once the shop has been
// taught. Its badge stands for a planet that can be unlocked or a core-boosted mission.
class MM_Btn_Missions : public MM_Btn {
public:
    static inline Ref<MM_Btn_Missions> inst;

    // The planets map, as this tab sees it.
    class Map : public TabScreen {
    public:
        // Whether fights are chosen on the map yet; before, the tab leads to the play button.
        virtual bool IsAvailable() const = 0;
        // Whether the player has come far enough for the map's news to count.
        virtual bool IsReached() const = 0;
        // Opens it at once.
        virtual void ToggleOn() = 0;
        virtual bool HasBoostedMission() const = 0;
        virtual bool CanUnlockPlanet() const = 0;

    protected:
        ~Map() = default;
    };
    // Handed in by the map as it starts.
    static inline PerRun<Map*> map;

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
