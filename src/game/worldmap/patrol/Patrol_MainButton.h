#pragma once

#include "game/core/Poll.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;

// The map's button for the patrol, with the time that is left, or a badge once it is over.
class Patrol_MainButton : public Component {
public:
    static inline Ref<Patrol_MainButton> inst;

    void Bind(Fields& fields) override;
    void Init();

    // The first patrol starts the first time that it shows.
    void ShowUp();
    // Closes the panel too.
    void HideDown();

private:
    void Update() override;

    void Refresh();
    void OnPressed();

    Ref<MyButton> button;
    Ref<Node> go_notification;
    Ref<Text> text_time;
    Ref<Node> text_claim;

    Poll everySecond{1};
    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(shown); }};
};

} // namespace game
