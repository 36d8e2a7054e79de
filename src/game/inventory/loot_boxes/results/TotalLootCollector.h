#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "game/player/items/Loot.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class LootedListItem;
class LootedListUpCard;

// The list that unfolds for more loot than cards can show: a row for each item, and below them the sums of
// the upgrade cards. It shrinks out of the way when an item is put on.
class TotalLootCollector : public Component {
public:
    static inline Ref<TotalLootCollector> inst;

    void Bind(Fields& fields) override;
    void Init();

    // `onStart` empties it first.
    void ProcessLoot(const std::vector<Loot>& lootList, bool onStart);
    // False unless it has been filled since it last went away.
    bool ShowUp();
    void HideDown();
    void Deact();

    void OnItemClicked();

private:
    void AddUpCards(const Loot& loot);
    void Unfold(float progress);
    void Resize(float full);
    void OnRestoreClicked();

    Ref<Node> rt_outerWrapper;
    Ref<Node> header;
    Ref<ScrollView> itemArea;
    Ref<Node> upCardsArea;
    Ref<MyButton> btn_restoreScale;
    // The first of each is the content's; the others are cloned from it as they are needed.
    std::vector<Ref<LootedListItem>> itemRows;
    std::vector<Ref<LootedListUpCard>> cardRows;
    float heightStd_3andMoreItems = 350;
    float heightStd_lessThan3Items = 250;
    float scale_min = 0.3f;
    Easing easing_show;
    AudioClip sound_openLB;
    Ref<ParticleSystem> pe_confetti;

    bool armed = false;
    size_t itemCount = 0;
    size_t cardKindCount = 0;
    float itemsHeight = 0;
    float upCardsHeight = 0;
    FadeGroup headerParts;
    SlidingPanel panel{*this, [this](float progress) { Unfold(progress); }};
    TweenValue tweenScale{0.22f, [this](float full) { Resize(full); }, Easing::InOutQuad};
};

} // namespace game
