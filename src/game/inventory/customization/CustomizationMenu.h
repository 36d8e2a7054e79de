#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/save/SavedTypes.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class CustomizationCell;
class CustomizationCellsPool;
class MyButton;
class NameChanger;
class PlayerCustomizerRotator;
class SprayBtn;

// The menu in which the robot is dressed, with a tab for each kind of outfit. It takes the inventory's place
// while it is open. Its cells are also the catalogue of outfits for the rest of the game.
class CustomizationMenu : public Component {
public:
    using Cells = std::vector<Ref<CustomizationCell>>;

    static inline Ref<CustomizationMenu> inst;

    void Bind(Fields& fields) override;

    void ShowUp();
    void HideDown(bool returnToInvMenu);
    bool CanClick() const;
    const FlowChecker& flowChecker() const { return panel; }

    // In the order of their ids.
    const Cells& GetCellsOfType(CustomizationType kind) const;
    // Any of the kind for a negative id; none for an id past the last.
    CustomizationCell* GetCell(CustomizationType kind, int outfitID) const;
    CustomizationCell& GetSubscriptionCell(CustomizationType kind) const;
    bool HasAtLeastOneUnseenSkin() const;

private:
    struct Tab {
        Ref<MyButton> button;
        Ref<Node> pressedLook;
        Ref<CustomizationCellsPool> cellsPool;

        void Bind(Fields& fields);
    };

    void OnCreate() override;

    void Press(size_t tab);
    void Place(float shown);

    std::array<Tab, 3> tabs; // In the order of CustomizationType.
    Ref<SprayBtn> sprayBtn;
    Ref<MyButton> buttonClose;
    Ref<PlayerCustomizerRotator> rotator;
    Ref<NameChanger> nameChanger;
    AudioClip tabSound;
    // The sheet rises from this far below its place, where it stays once it has gone down again.
    static constexpr float POS_Y_HIDDEN = -510;
    static constexpr float POS_Y_DELTA = 510;

    size_t currTab = 0;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
};

} // namespace game
