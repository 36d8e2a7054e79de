#pragma once

#include "game/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

// Asks whether the player means to leave, and freezes the game for as long as it shows.
class ExitGamePanel : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SureBtnClick();
    void CancleBtnClick();

    Ref<Button> confirm;
    Ref<Button> cancel;
};

} // namespace game
