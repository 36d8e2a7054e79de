#pragma once

#include <array>

#include "game/core/tween/TweenValue.h"
#include "game/enemy/opponent/Wardrobe.h"

namespace engine {
class Animator;
class Material;
class ParticleSystem;
} // namespace engine

namespace game {

class CustomizationCell;
class ModuleOutfit;

// Keeps the robot's chosen look, and poses in the player's robot's place while the customization menu is
// open. The two share their materials and hand the attachments to and fro, so what is chosen here is what
// fights.
class PlayerCustomizer : public Wardrobe {
public:
    static inline Ref<PlayerCustomizer> inst;

    void Bind(Fields& fields) override;
    // Puts on the saved look.
    void Init();

    void Enable();
    void Hide(bool muteOnHide);
    // Shown, or still turning back to the front before it leaves.
    bool active() const { return model->IsActiveSelf(); }
    // The robot that is shown in the fighter's place, which is moved out of sight meanwhile.
    Node& Model() const { return *model; }
    void Turn(float degrees);

    // From outside the menu there are no effects and no cheer.
    void Equip(const CustomizationCell& cell, bool fromOutsideTheMenu);
    int GetSelectedOutfitIdOfType(CustomizationType kind) const {
        return selected[static_cast<size_t>(kind)];
    }

    // The palette of a colour or the picture of a face, for whoever else wears it.
    const TexturePtr& TextureOf(CustomizationType kind, int outfitID) const override;
    // Outfits of the kind that it can put on.
    int CountOf(CustomizationType kind) const override;
    // As the customization menu lists them.
    int OutfitAt(CustomizationType kind, int position) const override;
    int VipOutfit(CustomizationType kind) const override;

private:
    static constexpr float HOLDER_SCALE_IN_CUSTOMIZER = 3;

    struct Skin {
        TexturePtr texture;
        Ref<ParticleSystem> effect;

        void Bind(Fields& fields);
    };

    // A kind of outfit that is a texture on one of the robot's materials.
    struct Changer {
        Ref<Material> material;
        std::vector<Skin> skins;

        void Bind(Fields& fields);
    };

    const Changer& ChangerOf(CustomizationType kind) const;
    void Wear(CustomizationType kind, int outfitID, bool quiet);
    void Attach(int outfitID, bool quiet);
    void Admire();
    void Disable(bool mute);

    Ref<Node> model;
    Ref<Animator> animator;
    Ref<ParticleSystem> particlesVortex;
    Ref<ParticleSystem> particlesPoof;

    Ref<Node> moduleHolder; // Its children are the attachments, by id.
    Ref<Node> parentBoneInCustomizer;
    Changer faceChanger;
    Changer colorChanger;

    std::array<int, 3> selected{};
    Ref<ModuleOutfit> currentModule;
    int lastAdmireNumber = 0;
    TweenValue tweenHide{0.5f, {}, Easing::InOutQuad};
};

} // namespace game
