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

    // The badge that says an upgrade can be bought, and the squash that draws the eye to it.
    void ShowUpgradeMark(bool shown) { go_notification_lvlUp->SetActive(shown); }
    void SquashUpgradeMark(Vec3 scale) { go_notification_lvlUp->SetLocalScale(scale); }
    void HideNewItemMark() { go_notification_newItem->SetActive(false); }
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }

    const TexturePtr& ItemPicture() const { return img_equip->Picture(); }
    Color TileColor() const { return img_bg->GetColor(); }

protected:
    void WriteLevel(int level);

    Ref<Image> img_bg;
    Ref<Image> img_equip;
    Ref<Node> go_notification_newItem;
    Ref<Node> go_notification_lvlUp;
    Ref<MyButton> button;
    Ref<Node> go_itemLvl;

private:
    Ref<Text> lvlText;
};

} // namespace game
