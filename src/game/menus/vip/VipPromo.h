#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// The page of the VIP panel that shows the level, the way to the next one, and what each level brings.
class VipPromo : public Component {
public:
    void Bind(Fields& fields) override;

private:
    // A bar with a step for every video.
    struct Steps {
        Ref<Node> bar;
        std::vector<Ref<Node>> steps;

        void Bind(Fields& fields);
        // It shows only if it has just the steps that are `needed`.
        void Show(int done, int needed) const;
    };

    void OnEnable() override;

    void ShowProgress(int level);

    Ref<Text> text_CurVip;
    Ref<Text> text_CurVipProgress;
    Ref<Node> progressBg;
    std::vector<Steps> bars;
    std::vector<Ref<Node>> reachedMarks; // One for each level from 1.
    Ref<Text> text_lootBoxesQuantity;
    Ref<Text> text_coinsQuantity;
    Ref<Text> text_coresQuantity;
};

} // namespace game
