#pragma once

#include "game/core/save/SavedTypes.h"
#include "game/inventory/loot_boxes/modules/LootBoxPanel.h"

namespace game {

class LootBoxDescription;
class LootGuaranteeItem;

// A buy module: the buttons that get the player one kind of box. Its main button rises from below.
class LootBoxSubMenu : public LootBoxPanel {
public:
    void Bind(Fields& fields) override;
    virtual void Init();

    void ShowUp(bool ignoreDelay);
    virtual void PrepareDescription();
    // Gives the player the loot of one box, or of all that are owned, and hands it to the screen to show.
    virtual void PrepareLoot(bool openAll) = 0;

    virtual int lootBoxesOfType() const { return 0; }
    virtual LootGuaranteeItem* lootGuaranteeItem() const { return nullptr; }

    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    Ref<LootBoxDescription> lootboxDescription;
    Ref<LootBoxSubMenu> leftMenu;
    Ref<LootBoxSubMenu> rightMenu;

protected:
    // Brings prices and the like up to date, as it comes in.
    virtual void Refresh() {}
    void Leave() override;

    void OpenBoughtBox();

    float shownY = 0;
    TweenValue tweenShowHide{SHOW_TIME, [this](float shown) { Place(shown); }};

private:
    void Place(float shown);

    float hiddenY = -600;
};

} // namespace game
