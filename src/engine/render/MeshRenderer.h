#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/data/Data.h"
#include "engine/math/Bounds.h"
#include "engine/render/DrawStyle.h"
#include "engine/render/Drawable.h"

namespace engine {

class Material;
class Outline;
struct MeshData;

// Draws its node's shapes with the nearest material and outline in or above the node. It looks for those
// once, on first need, so a part that is torn off a body keeps the body's paint.
//
// With `branch` set it also speaks for the renderers below it: switching it, its colours, its shadow and
// its bounds then cover a whole limb of many nodes.
class MeshRenderer : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    void WarmUp(DrawList& list) override;

    // Built on first need and shared by all equal shapes. Null when there are no shapes.
    const std::shared_ptr<const MeshData>& Mesh();
    // For a mesh that is made while the game runs.
    void SetMesh(std::shared_ptr<const MeshData> newMesh) { mesh = std::move(newMesh); }
    Bounds WorldBounds();

    // Null for plain scenery.
    Material* GetMaterial();
    // Has every renderer in and below `node` look for its material now, before the node leaves its body.
    static void KeepMaterials(Node& node);

    // A colour of this renderer alone. "_Color" replaces the material's; of the two "_EmissionColor"s the
    // brighter counts, so that a flash of the whole body takes in a part that has its own.
    void SetColor(std::string_view property, Color value);
    void SetCastsShadow(bool casts) { castsShadow = casts; }

private:
    void AddTo(DrawList& list);
    void ReportMissingPaints(const Palette* palette) const;
    void FindSurroundings();
    bool IsHiddenByBranch();
    void ApplyOverrides(MeshStyle& style);
    MeshStyle Style();

    Data shapes;
    Ref<Material> givenMaterial;
    bool branch = false;
    std::optional<Color> color;
    std::optional<Color> emission;
    std::optional<bool> castsShadow;
    std::shared_ptr<const MeshData> mesh;

    bool paintsChecked = false;
    bool surroundingsFound = false;
    Ref<Material> material;
    Ref<Outline> outline;
    // The nearest renderer above that speaks for its branch.
    Ref<MeshRenderer> leader;
};

} // namespace engine
