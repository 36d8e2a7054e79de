/*
 * Adds the render components to the registry, with "shapes" as a shorthand for a MeshRenderer and
 * "palette" for a Material.
 */
#include "engine/render/Register.h"

#include "engine/render/Camera.h"
#include "engine/render/Climate.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Water.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Add<Camera, Climate, Light, LineRenderer, Material, MeshRenderer, Outline,
                           SpriteRenderer, TrailRenderer, Water>();
    // Each shorthand is also the name of a field that the component's own Bind reads.
    ComponentRegistry::AddShorthand<MeshRenderer>("shapes");
    ComponentRegistry::AddShorthand<Material>("palette");
}

} // namespace engine
