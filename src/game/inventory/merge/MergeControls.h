#pragma once

#include "game/inventory/items/BlinkingCursor.h"
#include "game/ui/buttons/MyButton.h"

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace game {

class EquipItem;
class SpecRows;

// The merge panel's buttons, texts, ready light and preview, all of which follow from how far the merge has
// come.
class MergeControls : public Component {
public:
    enum class Stage { EMPTY, FILLING, READY, DONE };

    void Bind(Fields& fields) override;

    void Show(Stage stage);
    // What `survivor` would become.
    void Preview(const EquipItem& survivor);

    Ref<MyButton> btn_close;
    Ref<MyButton> btn_reset;
    Ref<MyButton> btn_merge;
    Ref<MyButton> btn_mergeOk;

private:
    void OnDisable() override { cursor.Stop(); }

    void ShowTexts(Stage stage);
    void ShowReadyDot(Stage stage);

    Ref<Node> go_btnMergeOff;
    Ref<Text> text_resultItemName;
    Ref<Text> text_resultItemRarLvl;
    Ref<Text> text_selectItemsHint;
    Ref<Text> text_mergeDone;
    Ref<SpecRows> specRows;
    Ref<Image> img_readyDot;
    Ref<ParticleSystem> pe_readyDot;
    Color color_dot_off;
    Color color_dot_notReady;
    Color color_dot_ready;

    BlinkingCursor cursor{0.55f};
};

} // namespace game
