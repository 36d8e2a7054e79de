#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/player/items/Loot.h"

namespace game {

class CollectedLootHolder;

// Lays the loot of one box out as up to four cards in two rows, and pops them in one after another, each
// a note higher.
class CollectedLootRows : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void Prepare(const std::vector<Loot>& loot);
    void ShowUp();
    void HideDown();
    bool IsAnimating() const;

private:
    std::array<Ref<Node>, 2> rows;
    std::array<Ref<CollectedLootHolder>, 4> holders; // Two to a row.
    float singleRowY = 224;
    std::array<float, 2> rowsY{337, 104};
    std::array<float, 4> scales{1, 0.85f, 0.8f, 0.8f}; // By the number of cards.
    float startDelayStep = 0.15f;
    AudioClip showLootSound;

    std::vector<Ref<CollectedLootHolder>> dealt;
};

} // namespace game
