#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

// The face that an item's card and an equipment slot have in common: a picture on a coloured tile, its
// level, two badges and a button.
class ItemTile : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Image> img_bg;
    Ref<Image> img_equip;
    Ref<Node> go_notification_newItem;
    Ref<Node> go_notification_lvlUp;
    Ref<MyButton> button;

protected:
    void WriteLevel(int level);

    Ref<Node> go_itemLvl;

private:
    Ref<Text> lvlText;
};

} // namespace game
