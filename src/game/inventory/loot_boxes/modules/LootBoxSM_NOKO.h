#pragma once

#include "engine/ui/Text.h"
#include "game/inventory/loot_boxes/modules/LootBoxPanel.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

// The Next / OK / Open panel, which takes the buy module's place while there are boxes to open or loot to
// look at.
class LootBoxSM_NOKO : public LootBoxPanel {
public:
    void Bind(Fields& fields) override;
    void Init();

    // Offers the first box of the current kind.
    void ShowOpen(bool afterDelay);
    // Offers the next box, or OK when there is none.
    void ShowAfterLoot();

private:
    enum class MenuVariant { OPEN, NEXT, OK };

    void Leave() override;
    void OnShown() override;

    void ShowUp(MenuVariant variant);
    void Connect(MyButton& button, Action action);

    Ref<MyButton> btn_open;
    Ref<MyButton> btn_next;
    Ref<MyButton> btn_openAll;
    Ref<MyButton> btn_ok;
    Ref<Node> go_Quantity;
    Ref<Text> text_Quantity;
    float posX_openAll = -35;

    TweenValue tweenShowHide{SHOW_TIME, [this](float shown) { rt_btn->SetLocalScale(shown); }};
};

} // namespace game
