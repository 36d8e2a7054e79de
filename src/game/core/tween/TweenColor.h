/*
 * Feeds TweenToTarget with a material's colour, read as each cycle is prepared and written at its
 * steps; unlike a vector, a target equal to the start raises no objection.
 */
#pragma once

#include "engine/render/Material.h"
#include "game/core/tween/TweenToTarget.h"

namespace game {

// Changes a material's colour from the one it has.
class TweenColor : public TweenToTarget<Color> {
public:
    TweenColor(Material& material, const Range& from, const Range& to, float timeMin, float timeMax,
               Easing easing = {})
        : TweenToTarget(from, to, timeMin, timeMax, std::move(easing)), material(&material) {}

private:
    Color Read() override { return material->GetColor(); }
    void Write(Color value) override { material->SetColor(value); }

    Ref<Material> material;
};

} // namespace game
