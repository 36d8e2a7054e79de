#pragma once

#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
class TextField;
} // namespace engine

namespace game {

// Test mode's popup, which adds coins and cores and switches the ads. The ads change when it is closed.
class ToolsPopUp : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickAd();
    void OnClickGold();
    void OnClickDiamond();
    void ShowAdState();

    Ref<Button> btnAd;
    Ref<Button> btnGold;
    Ref<Button> btnDiamond;
    Ref<Text> textAd;
    Ref<TextField> textGold;
    Ref<TextField> textDiamond;

    bool isOpenAD = true;
    bool changedAdsToggle = false;
};

} // namespace game
