#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "game/core/save/SavedTypes.h"
#include "game/player/items/ItemUnlockType.h"
#include "game/ui/buttons/MyButton.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// One outfit of the catalogue, and its tile in the customization menu, which sells it and puts it on.
class CustomizationCell : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(CustomizationType kind, int id);
    // Brings the tile in line with what is owned and worn.
    void Prepare();

    int outfitID() const { return id; }
    CustomizationType customizationType() const { return kind; }
    bool IsSubscription() const { return unlockType == ItemUnlockType::SUBSCRIPTION; }
    // Its layer of a robot's portrait: an attachment's, a colour's and a face's stack in that order.
    const TexturePtr& sprite() const { return layer; }

    bool IsUnlocked() const;
    bool IsEquipped() const;
    bool IsUnseen() const;
    void SetAsUnlocked(bool withFX, bool writeData);
    void SetAsLocked(bool writeData);
    void SetAsSeen();

    void EquipModule(bool quiet);

private:
    const char* VideoPosition() const;
    void PrepareVideoOffer();
    void WriteVideoCount();

    void OnUnlockClicked();
    void Buy();
    void OnVideoWatched();

    ItemUnlockType unlockType = ItemUnlockType::COINS;
    int price = 0; // Coins, cores or videos.
    TexturePtr layer;
    Ref<MyButton> btn_select;
    Ref<MyButton> btn_unlock; // A free outfit has none.
    Ref<Text> text_unlockPrice;
    Ref<Node> videoIcon;
    Ref<Image> img_bgOutline;
    Ref<Text> caption;
    Ref<Node> go_notification;
    AudioClip clickSound;
    Color colorLocked;
    Color colorUnselected;
    Color colorSelected;

    CustomizationType kind = CustomizationType::ATTACH;
    int id = 0;
    int paidAmount = 0;
    bool needsVideoToShow = false;
};

} // namespace game
