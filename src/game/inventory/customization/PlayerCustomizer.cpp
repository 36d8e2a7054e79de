/*
 * Puts on the chosen attachment, face and colour, remembers the choice, and swaps a display model
 * in for the fighter while the menu is open. Init restores the saved choice and Equip changes it,
 * both by way of Wear. There is one attachment holder, which Enable moves to the model and Disable
 * gives back to the fighter; Hide calls Disable only once the model has turned to the front. The
 * fighter has to exist before Init runs, and the menu before Equip does.
 */
#include "game/inventory/customization/PlayerCustomizer.h"

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/customization/ModuleOutfit.h"
#include "game/player/PlayerController.h"
#include "game/player/robot/PlayerRobot.h"

namespace game {
namespace {

using enum CustomizationType;

// The animator's triggers are the cheers, and then the one that ends them.
constexpr int CHEERS = 5;
// The cheers are triggers 0 to 4, which makes this one 5.
constexpr int GO_PREPARE = CHEERS;

PlayerRobot& Fighter() {
    return *PlayerController::inst->playerRobot();
}

} // namespace

void PlayerCustomizer::Skin::Bind(Fields& fields) {
    fields.Required("texture", texture);
    fields.Required("effect", effect);
}

void PlayerCustomizer::Changer::Bind(Fields& fields) {
    fields.Required("material", material);
    fields.Required("skins", skins);
}

void PlayerCustomizer::Bind(Fields& fields) {
    fields.Required("model", model);
    fields.Required("animator", animator);
    fields.Required("particlesVortex", particlesVortex);
    fields.Required("particlesPoof", particlesPoof);
    fields.Required("moduleHolder", moduleHolder);
    fields.Required("parentBoneInCustomizer", parentBoneInCustomizer);
    fields.Required("faceChanger", faceChanger);
    fields.Required("colorChanger", colorChanger);
}

void PlayerCustomizer::Init() {
    inst = this;
    Wardrobe::inst = this;
    for (const CustomizationType kind : {ATTACH, FACE, COLOR}) {
        const int saved = PlayerPrefsController::GetSelectedOutfitIdOfType(kind);
        // A saved id outside the list falls back to 0: with four faces, both -1 and 4 give 0. Each
        // kind therefore needs at least one outfit.
        Wear(kind, saved >= 0 && saved < CountOf(kind) ? saved : 0, true);
    }
    // Leaves things as Disable does, with the attachments on the fighter and the model off.
    Fighter().ParentCustomizationModules(*moduleHolder);
    model->SetActive(false);
}

const PlayerCustomizer::Changer& PlayerCustomizer::ChangerOf(CustomizationType kind) const {
    // Only FACE and COLOR have a changer. Any other kind would get the colour one, so Wear and
    // CountOf deal with ATTACH before they come here.
    return kind == FACE ? faceChanger : colorChanger;
}

int PlayerCustomizer::CountOf(CustomizationType kind) const {
    return kind == ATTACH ? moduleHolder->ChildCount() : static_cast<int>(ChangerOf(kind).skins.size());
}

const TexturePtr& PlayerCustomizer::TextureOf(CustomizationType kind, int outfitID) const {
    return ChangerOf(kind).skins.at(outfitID).texture;
}

int PlayerCustomizer::OutfitAt(CustomizationType kind, int position) const {
    return CustomizationMenu::inst->GetCellsOfType(kind).at(position)->outfitID();
}

int PlayerCustomizer::VipOutfit(CustomizationType kind) const {
    return CustomizationMenu::inst->GetSubscriptionCell(kind).outfitID();
}

void PlayerCustomizer::Enable() {
    Fighter().SetHiddenOnCustomization(true);
    model->SetActive(true);
    moduleHolder->SetParent(parentBoneInCustomizer);
    // Drops whatever placement the holder had on the fighter, so that it sits on the model's bone.
    // The customizer's own scale is set after this.
    TransformValues::identity.ApplyTo(*moduleHolder);
    moduleHolder->SetLocalScale(HOLDER_SCALE_IN_CUSTOMIZER);
    particlesVortex->Play();
    particlesPoof->Play();
    SoundPlayer::inst()->PlayUpgrade();
}

void PlayerCustomizer::Hide(bool muteOnHide) {
    animator->SetTrigger(GO_PREPARE);
    particlesVortex->Play();
    // Undoes what Turn has added. From a yaw of 90, a progress of 0.5 leaves 45 and the end leaves
    // 0, and only then does the fighter come back.
    const float yaw = Tween::GetRotation(*model).y;
    tweenHide.onUpdate = [this, yaw](float progress) { model->SetLocalAngles({0, yaw * (1 - progress), 0}); };
    tweenHide.onComplete = [this, muteOnHide] { Disable(muteOnHide); };
    tweenHide.Start();
}

void PlayerCustomizer::Disable(bool mute) {
    Fighter().SetHiddenOnCustomization(false);
    Fighter().ParentCustomizationModules(*moduleHolder);
    model->SetActive(false);
    particlesPoof->Play();
    if (!mute) {
        SoundPlayer::inst()->PlayUpgrade();
    }
}

void PlayerCustomizer::Turn(float degrees) {
    model->SetLocalAngles(model->LocalAngles() + Vec3(0, degrees, 0));
}

void PlayerCustomizer::Equip(const CustomizationCell& cell, bool fromOutsideTheMenu) {
    const CustomizationType kind = cell.customizationType();
    // Read before Wear overwrites it, because the cell of the old outfit has to be refreshed at
    // the end.
    const int previous = GetSelectedOutfitIdOfType(kind);
    if (cell.outfitID() == previous) {
        return;
    }
    Wear(kind, cell.outfitID(), fromOutsideTheMenu);
    // Saved here and not in Wear, so the fallback to 0 in Init is not written over the saved id.
    PlayerPrefsController::SetSelectedOutfitIdOfType(kind, cell.outfitID());
    if (!fromOutsideTheMenu) {
        Admire();
    }
    // Also for an outfit that comes from elsewhere, or the open menu would show two as worn.
    if (CustomizationMenu::inst->flowChecker().IsOn()) {
        if (CustomizationCell* worn = CustomizationMenu::inst->GetCell(kind, previous)) {
            worn->Prepare();
        }
    }
}

void PlayerCustomizer::Wear(CustomizationType kind, int outfitID, bool quiet) {
    // The kind's enum value is the index, so the three kinds have to be 0, 1 and 2.
    selected[static_cast<size_t>(kind)] = outfitID;
    if (kind == ATTACH) {
        Attach(outfitID, quiet);
        return;
    }
    const Changer& changer = ChangerOf(kind);
    const Skin& skin = changer.skins.at(outfitID);
    changer.material->SetTexture(Material::MAIN_TEXTURE, skin.texture);
    // A colour's palette also feeds the glow, so both maps must change together or the robot would
    // glow in its former colours.
    if (kind == COLOR) {
        changer.material->SetTexture(Material::EMISSION_MAP, skin.texture);
    }
    if (!quiet) {
        skin.effect->Play();
    }
}

// The old module shrinks while the new one grows, each by its own tween. If the child has no
// ModuleOutfit, the old one still goes and nothing is shown in its place.
void PlayerCustomizer::Attach(int outfitID, bool quiet) {
    if (currentModule) {
        currentModule->Hide();
    }
    currentModule = moduleHolder->Child(outfitID).Get<ModuleOutfit>();
    if (currentModule) {
        currentModule->Show(quiet);
    }
}

// Every other cheer is the first, and those between are drawn from the rest.
void PlayerCustomizer::Admire() {
    // The number starts at 0, so the first cheer is already a drawn one: 3, 0, 1, 0 is a possible
    // run.
    lastAdmireNumber = lastAdmireNumber == 0 ? Random::Range(1, CHEERS) : 0;
    animator->SetTrigger(lastAdmireNumber);
}

} // namespace game
