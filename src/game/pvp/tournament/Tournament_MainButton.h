#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;

// The tournament's button on the planets screen: the time left or the claim, the player's place, and a
// badge. It also keeps the tournament's one-second clock.
class Tournament_MainButton : public Component {
public:
    static inline Ref<Tournament_MainButton> inst;

    void Bind(Fields& fields) override;
    void Init();

    // A delay above 0 shows it that much later.
    void ShowUp(float delay);
    void HideDown();
    // At once, as after a claim.
    void SwitchOff();
    void ShowBadge(bool shown);
    bool IsShown() const { return panel.IsOnOrShowing(); }

private:
    void Update() override;
    Routine ShowLater(float delay);
    void ShowState();

    Ref<MyButton> button;
    Ref<Node> go_notification;
    Ref<Text> text_time;
    Ref<Node> text_claim;
    Ref<Text> text_lvl;

    float mainBtn_stdScale = 1;
    float timeCapacitor = 0;
    RoutineHandle showUpDelay;
    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(mainBtn_stdScale * shown); }};
    TweenLoop tween_posScaling{1, 1, {}};
};

} // namespace game
