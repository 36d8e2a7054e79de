#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenLoop.h"
#include "game/ui/buttons/MyButton.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class EquipItem;

// The spectacle of a merge: sparks while it runs, and then the result, which swells, rocks in a halo, names
// its new rarity and offers to be worn.
class MergeShow : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void PlayBuildUp();
    void Present(const EquipItem& result);
    void ShowEquipped(bool isEquipped);
    // Back to how it was before the build-up.
    void StopMergeEffects();

    Ref<MyButton> btn_TapToEquip;
    Action onRevealed; // Part of the way into Present, when the panel may be used again.

private:
    void Reveal();
    void PlaceLabels(float shown);
    void Swell(float size);
    void Rock(float progress);

    Ref<Node> rt_result;
    Ref<Node> go_shine; // It moves by itself while it is active.
    Ref<Image> img_halo;
    Ref<Node> rt_rarityLabel;
    Ref<Text> text_rarity;
    Ref<Node> rt_TapToEquipBtnFX;
    Ref<Node> go_tapToEquip;
    Ref<Node> go_equipped;
    Ref<ParticleSystem> pe_merging;
    Ref<ParticleSystem> pe_fused;
    Ref<ParticleSystem> pe_sparks_complete;
    AudioClip sound_mergeStart;
    AudioClip sound_mergeOk;
    Curve curve_oscillation;
    float rarityLabelRise = 54;

    TweenValue tween_swell{0.5f, [this](float size) { Swell(size); }};
    TweenValue tween_labels{0.25f, [this](float shown) { PlaceLabels(shown); }, Easing::InOutQuad};
    TweenLoop tween_rock{2.5f, TweenLoop::Rest{0}, [this](float progress) { Rock(progress); }};
};

} // namespace game
