#pragma once

#include "engine/ui/Text.h"
#include "game/inventory/loot/LootChancesController.h"
#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

class OfferCooldownTimer;

// What the modules of the three real boxes share: the stock of unopened boxes, the draws with their
// guarantee, the sale for cores and, where the content has a button for it, boxes for a video.
class LootBoxSeller : public LootBoxSubMenu {
public:
    void Bind(Fields& fields) override;
    void Init() override;

    void PrepareDescription() override;
    void PrepareLoot(bool openAll) override;

    int lootBoxesOfType() const override;
    LootGuaranteeItem* lootGuaranteeItem() const override { return guarantee; }
    // A screen that is open shows them the next time.
    void AddLootBoxes(int quantityToAdd, bool write);

    bool CheckCanBuyLootBoxes() const;
    // Whether its video is out of its cooldown.
    bool CanGetBoxesForRV() const;

protected:
    struct Terms {
        LootBoxType type;
        int price; // In cores.
        std::span<const LootChance> main;
        std::span<const LootChance> extra = {};
        const char* videoPosition = nullptr;
        int boxesPerVideo = 1;
    };

    explicit LootBoxSeller(const Terms& terms) : terms(terms) { lootBoxType = terms.type; }

    void Refresh() override;
    // The main loot of one box.
    virtual std::vector<Loot> GetLootList() { return Draw(0); }
    // The guaranteed item if it is due, else a row of the main table from `firstRow` on.
    std::vector<Loot> Draw(int firstRow);
    void BuyForCores(int boxes, int price);

    const Terms terms;
    Ref<MyButton> btn_buyOne;

private:
    std::vector<Loot> DrawExtra() const;
    void OpenOne();
    void OpenAll(int boxes);
    void AskForVideo();
    void OnVideoPlayed();

    Ref<LootGuaranteeItem> guarantee;
    Ref<Text> text_price;
    Ref<MyButton> btn_buyForAds;
    Ref<OfferCooldownTimer> buyForAdsCooldownTimer;
};

} // namespace game
