#pragma once

#include <optional>
#include <string>

#include "engine/render/Atmosphere.h"
#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// A battle location: its scenery, with the sky, fog, water and gravity that go with it. The scenery is a
// content file that is built when it is first needed, so a location costs nothing until it is visited.
class Background : public Component {
public:
    void Bind(Fields& fields) override;

    // Gives it its place in a planet's list, and switches it off.
    void Init(PlanetType planetType, int id);
    // Switches it on. Without the flag, sky and fog are left for the camera's next move to fade.
    void Prepare(bool setSkyboxParamsImmediately);
    void Disable();

    BackgroundID tupleID() const { return identity; }
    bool Equals(const Background* other) const { return other && other->identity == identity; }

    // The sky, and the fog around the menus.
    Atmosphere GetAtmosphere();
    // The fog's density in the fight, where that is another.
    std::optional<float> fogOnActive() const { return fightFogDensity; }
    bool alienEnvironment() const { return isAlien; }
    int stickmanPosesID() const { return hidingRow; }

private:
    void BuildScenery();

    std::string sceneryFile;
    std::optional<float> fightFogDensity;
    bool isAlien = false;
    bool enableWater = true;
    float gravityY = -12.81f;
    int hidingRow = 0;

    BackgroundID identity;
    Ref<Node> scenery;
};

} // namespace game
