#pragma once

#include "game/Prelude.h"

namespace game {

class MyButton;

// A switch for one saved option. It shows the option's state whenever its panel opens.
class MO_button : public Component {
public:
    void Bind(Fields& fields) override;

private:
    virtual bool IsOptionOn() const = 0;
    virtual void WriteOption(bool isOn) = 0;

    void OnCreate() override;
    void OnEnable() override { Prepare(); }

    void Prepare();
    void OnClick();

    Ref<MyButton> button;
    Ref<Node> spr_on;
    Ref<Node> spr_off;
};

} // namespace game
