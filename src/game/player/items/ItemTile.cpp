/*
 * Binds the tile's parts by name and lets a derived class write the level through the protected
 * WriteLevel.
 */
#include "game/player/items/ItemTile.h"

namespace game {
namespace {

constexpr float ONE_DIGIT_FONT_SIZE = 20;
constexpr float TWO_DIGIT_FONT_SIZE = 17;

} // namespace

void ItemTile::Bind(Fields& fields) {
    fields.Required("img_bg", img_bg);
    fields.Required("img_equip", img_equip);
    fields.Required("go_notification_newItem", go_notification_newItem);
    fields.Required("go_notification_lvlUp", go_notification_lvlUp);
    fields.Required("button", button);
    fields.Required("go_itemLvl", go_itemLvl);
    fields.Required("lvlText", lvlText);
}

void ItemTile::WriteLevel(int level) {
    lvlText->SetText(std::to_string(level));
    // Level 9 is drawn at 20 and level 10 at 17; longer numbers get no smaller size.
    lvlText->SetFontSize(level < 10 ? ONE_DIGIT_FONT_SIZE : TWO_DIGIT_FONT_SIZE);
}

} // namespace game
