#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenValue.h"
#include "game/ui/buttons/MyButton.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class EquipItem;

// One of the merge panel's three incoming slots, or the one for the result. In a merge each shakes for a
// second, after which an incoming one crumbles.
class MergeItemSlot : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    EquipItem* itemToMerge() const { return item; }
    // An incoming slot takes the item's card out of the list.
    void SetItem(EquipItem& newItem);
    void Clear();
    void Bounce() { tween_onItemApply.Start(); }

    void TogglePE_selected(bool enabled);
    void StartMergingFX(float delay);

    Ref<MyButton> releaseBtn; // The resulting slot has none.
    Action onShakeEnd;

private:
    void LookEmpty();
    void Squash(float progress);
    void Shake(float progress);
    void EndShake();
    void Sway(float tilt, Vec2 offset);
    void Crumble(float progress);

    bool resulting = false;
    Ref<Node> rt_wrapper;
    Ref<Image> img_itemBg;
    Ref<Node> go_empty;
    Ref<Image> img_itemRender;
    Ref<Text> txt_itemLvl;
    Ref<ParticleSystem> pe_selected;
    Ref<ParticleSystem> pe_disintegration;
    AudioClip sound_selectedInSlot;
    Color color_emptyItemBg;
    Curve curve_oscillation;
    Curve curve_scaleOut;

    Ref<EquipItem> item;
    TweenValue tween_onItemApply{0.4f, [this](float progress) { Squash(progress); }};
    TweenValue tween_shake{1, [this](float progress) { Shake(progress); }};
    TweenValue tween_flatRestore{0.14f, {}, Easing::InOutQuad};
    TweenValue tween_disintegration{0.3f, [this](float progress) { Crumble(progress); }};
};

} // namespace game
