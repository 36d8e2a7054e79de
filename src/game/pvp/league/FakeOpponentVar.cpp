/*
 * Dresses a robot portrait with an outfit's pictures, for a rival's card and for the player's own
 * view. Both fill a RobotPortrait, the card from its children and the player's view from bound
 * fields, before Prepare looks up the outfit's layers.
 */
#include "game/pvp/league/FakeOpponentVar.h"

#include "engine/ui/Image.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/pvp/league/PvpRealPlayerRobotView.h"

namespace game {
namespace {

// An id that has no cell gives an empty texture instead of failing.
TexturePtr LayerOf(CustomizationType kind, int outfitID) {
    const CustomizationCell* cell = CustomizationMenu::inst->GetCell(kind, outfitID);
    return cell ? cell->sprite() : TexturePtr();
}

} // namespace

void RobotPortrait::Prepare(int attachID, int colorID, int faceID) {
    const TexturePtr attachment = LayerOf(CustomizationType::ATTACH, attachID);
    // The shadows take the attachment's own texture, so their outline follows it.
    for (const Ref<Image>& image : {img_shadowL, img_shadowR, img_attach}) {
        image->SetPicture(attachment);
    }
    img_color->SetPicture(LayerOf(CustomizationType::COLOR, colorID));
    img_face->SetPicture(LayerOf(CustomizationType::FACE, faceID));
}

void FakeOpponentVar::Init() {
    Node& card = Owner();
    // Checked before the children are reached, so that a short card is reported by its path.
    if (card.ChildCount() < 5) {
        throw std::runtime_error(card.Path() + ": a rival's card needs its five pictures");
    }
    const auto image = [&card](int index) { return Ref<Image>(&card.Child(index).Require<Image>()); };
    // Filled by position: a card whose children are reordered would show the wrong layers without
    // an error.
    portrait = {image(0), image(1), image(2), image(3), image(4)};
}

void PvpRealPlayerRobotView::Bind(Fields& fields) {
    fields.Required("img_shadowL", portrait.img_shadowL);
    fields.Required("img_shadowR", portrait.img_shadowR);
    fields.Required("img_attach", portrait.img_attach);
    fields.Required("img_color", portrait.img_color);
    fields.Required("img_face", portrait.img_face);
}

void PvpRealPlayerRobotView::Prepare() {
    using Prefs = PlayerPrefsController;
    portrait.Prepare(Prefs::GetSelectedOutfitIdOfType(CustomizationType::ATTACH),
                     Prefs::GetSelectedOutfitIdOfType(CustomizationType::COLOR),
                     Prefs::GetSelectedOutfitIdOfType(CustomizationType::FACE));
}

} // namespace game
