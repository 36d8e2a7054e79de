#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class EquipItem;

// An item's picture on a tile of its rarity's colour, with whichever captions the content has a place for.
class ItemPlate {
public:
    void Bind(Fields& fields);

    void Show(const EquipItem& item, int rarLvl) const;

private:
    Ref<Image> background;
    Ref<Image> picture;
    Ref<Text> name;
    Ref<Text> rarity;
    bool bracketed = false; // The rarity's name.
};

} // namespace game
