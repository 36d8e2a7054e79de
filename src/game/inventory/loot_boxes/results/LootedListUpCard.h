#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/items/Loot.h"

namespace game {

// The sum of one kind of upgrade card in the list of loot.
class LootedListUpCard : public Component {
public:
    void Bind(Fields& fields) override;

    void Prepare(const Loot& loot);
    void AddQuantity(int quantityToAdd);

    int upCardTypeID() const { return kind; }

private:
    Ref<Image> img_render;
    Ref<Text> text_name;
    Ref<Text> text_xQuant;

    int kind = -1;
    int quantity = 0;
};

} // namespace game
