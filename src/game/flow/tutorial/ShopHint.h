#pragma once

#include <array>

#include "game/core/save/SavedTypes.h"
#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// The pointer of the menu tutorials: a bobbing arrow, and a spotlight that dims all but what it points at.
// It hangs from its target, so that it slides with the target's screen.
class ShopHint : public Component {
public:
    void Bind(Fields& fields) override;

    // These make it appear.
    void ShowOnMenuBar(Node& tab) { Show(menuBar, tab); }
    void ShowOnIAP_ComboOffer(Node& offer) { Show(comboOffer, offer); }
    void ShowOnLootBoxOpenButton() { Show(lootBoxOpenButton, *home); }
    void ShowOnLootBoxHolder() { Show(lootBoxHolder, *home); }

    // These move it from where it is.
    void ShowPointToEquipSlot(EquipSlotType type, Node& slot);
    void GoToUpgrade_Btn(Node& button) { Follow(upgradeButton, button); }
    void GoToFlaskBtn(Node& button) { GoToPos(flaskButton, button); }
    void GoToMergeItems(Node& area) { GoToPos(mergeItems, area); }
    void GoToMergeButton(Node& button) { GoToPos(mergeButton, button); }

    void Hide();
    // Takes it back from its target, and leaves it where it is on the screen.
    void Unparent() { Owner().SetParent(home); }

private:
    // How it stands by one target.
    struct Stance {
        Vec2 at;
        float turn = 0;
        Vec2 holeAt; // In the turned space of the hint.
        Vec2 holeScale{1};
        // Of the arrow alone. Where little room is left before the target, a smaller one keeps off its
        // neighbours.
        float arrowSize = 1;
        float time = 0.15f; // Of the fade or the move that leads here.
        float delay = -1;

        void Bind(Fields& fields);
    };

    void OnCreate() override;

    void Show(const Stance& stance, Node& parent);
    void GoToPos(const Stance& stance, Node& parent);
    void Follow(const Stance& stance, Node& target);
    void Fade(float shown);
    void Move(float progress);
    void Take(const Stance& stance);

    Ref<Node> look; // The arrow and the spotlight.
    Ref<Node> arrow;
    Ref<Node> roundHole;
    Stance menuBar;
    Stance comboOffer;
    Stance lootBoxOpenButton;
    Stance lootBoxHolder;
    std::array<Stance, 5> slots; // In the order of EquipSlotType.
    Stance upgradeButton;
    Stance flaskButton;
    Stance mergeItems;
    Stance mergeButton;

    Ref<Node> home;
    Ref<Node> followed; // The move ends beside it, wherever it has gone by then.
    Stance from;
    Stance to;
    FadeGroup parts;
    float opacity = 0;
    float fullOpacity = 1; // Of the fade under way: it goes out from wherever it has got to.
    SlidingPanel panel{*this, [this](float shown) { Fade(shown); }};
    TweenValue tweenPosGo{1, [this](float v) { Move(v); }, Easing::InOutQuad};
};

} // namespace game
