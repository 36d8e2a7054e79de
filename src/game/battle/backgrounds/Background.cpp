/*
 * Runs one battle location. Showing it builds the scenery if need be, then sets state that
 * outlives the location: sky, water, gravity and spectators. Prepare goes through the instances of
 * BackgroundController and StickmenController, so both must be set by then.
 */
#include "game/battle/backgrounds/Background.h"

#include "engine/physics/Physics.h"
#include "engine/render/Climate.h"
#include "engine/render/Renderer.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/spectators/StickmenController.h"

namespace game {

void Background::Bind(Fields& fields) {
    fields.Required("scenery", sceneryFile);
    fields.Optional("planet", identity.planet);
    fields.Optional("id", identity.id);
    fields.Optional("fogOnActive", fightFogDensity);
    fields.Optional("alienEnvironment", isAlien);
    fields.Optional("enableWater", enableWater);
    fields.Optional("gravityY", gravityY);
    fields.Optional("stickmanPosesID", hidingRow);
    fields.Check(hidingRow >= 0 && hidingRow < Stickman::PLACEMENT_ROWS, "the spectators have no such row");
}

void Background::Init(PlanetType planetType, int id) {
    // This replaces a planet and id read by Bind.
    identity = {planetType, id};
    Disable();
}

void Background::Prepare(bool setSkyboxParamsImmediately) {
    if (setSkyboxParamsImmediately) {
        Atmosphere::Current() = GetAtmosphere();
    }
    // Does nothing if GetAtmosphere has just built the scenery, but is needed when the flag is
    // off.
    BuildScenery();
    Owner().SetActive(true);
    BackgroundController::inst->SetWaterEnabled(enableWater);
    Physics::SetGravity({0, gravityY, 0});
    StickmenController::inst->Prepare(*this);
}

void Background::Disable() {
    Owner().SetActive(false);
}

Atmosphere Background::GetAtmosphere() {
    // The sky is stored in the scenery, so asking for it builds the scenery even while the
    // location is switched off.
    BuildScenery();
    return scenery->Require<Climate>().GetAtmosphere();
}

void Background::BuildScenery() {
    // Disable leaves the scenery in place, so a later visit neither builds nor warms it up again.
    if (!scenery) {
        scenery = &Scene::Instantiate(sceneryFile, &Owner());
        Renderer::RequestWarmUp(*scenery);
    }
}

} // namespace game
