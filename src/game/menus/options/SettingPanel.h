#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;

// The settings, with the publisher's pages and contact. Game time stands still while they are open.
class SettingPanel : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<MyButton> privacyPolicy;
    Ref<MyButton> userAgreement;
    Ref<MyButton> moreGame;
    Ref<MyButton> close;
    Ref<Node> toolGo;
    Ref<Text> contactUs;
};

} // namespace game
