#pragma once

#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

// Stands in for a box's own module while the tutorial runs. It sells one box that holds what the lesson
// needs, and touches neither the stock nor the guarantee.
class LootBoxSM_buyTutorial : public LootBoxSubMenu {
public:
    static inline Ref<LootBoxSM_buyTutorial> inst;

    void Bind(Fields& fields) override;
    void Init() override;

    bool CanStartSimpleShieldTutorial() const;
    // Becomes the box of the tutorial's stage.
    void PrepareForTutorial();
    void PrepareLoot(bool openAll) override;

private:
    struct Variant {
        Ref<MyButton> button;
        Ref<LootBoxDescription> description; // The real module's.
        int price = 0;

        void Bind(Fields& fields);
    };

    void OnShown() override;
    void Buy();

    Variant simple;   // For coins.
    Variant advanced; // For cores.
};

} // namespace game
