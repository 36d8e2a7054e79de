#pragma once

#include "engine/render/Texture.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// The player's outfits as the league's robot dresses from them: how many there are of a kind, the id of
// the one at a place in the menu's list or of the subscription's, and the picture of a colour or a face.
// The player's customizer derives from it and puts itself in `inst` when it starts, so that no enemy
// includes the inventory.
class Wardrobe : public Component {
public:
    static inline Ref<Wardrobe> inst;

    virtual int CountOf(CustomizationType kind) const = 0;
    virtual int OutfitAt(CustomizationType kind, int position) const = 0;
    virtual int VipOutfit(CustomizationType kind) const = 0;
    virtual const TexturePtr& TextureOf(CustomizationType kind, int outfitID) const = 0;
};

} // namespace game
