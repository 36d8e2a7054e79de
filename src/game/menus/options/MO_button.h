#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/FadeGroup.h"

namespace game {

// A switch for one saved option, whose icon says whether it is on. It shows the option's state whenever its
// panel opens. In the cog's list it also slides out of the cog and fades in as the list opens.
class MO_button : public Component {
public:
    void Bind(Fields& fields) override;

    // From 0, folded into the cog and unseen, to 1, at its place in the list.
    void SetDiffering(float percent);
    void SetEnabled(bool enabled);
    // Shows the saved state of the option.
    void Prepare();

private:
    // Where every switch of the list sits while it is folded.
    static constexpr Vec2 posHided{0, 0};

    virtual bool IsOptionOn() const = 0;
    virtual void WriteOption(bool isOn) = 0;

    void OnCreate() override;
    void OnEnable() override { Prepare(); }

    void OnClick();

    Ref<Node> rt;
    Ref<MyButton> button;
    Ref<Image> image;
    TexturePtr spr_on;
    TexturePtr spr_off;
    Ref<Node> onMark; // Shown while the option is on, as the settings' sliding toggle is.
    Vec2 posDelta{0};
    FadeGroup fade;
};

} // namespace game
