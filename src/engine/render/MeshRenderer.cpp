/*
 * Builds a mesh from shapes, finds the material, outline and leading renderer on the way up the
 * tree, and adds the mesh with its merged style to a DrawList. The walk up happens once, and
 * GetMaterial, IsHiddenByBranch and ApplyOverrides each start it if it has not run yet. A style
 * begins with the material, takes the outline's stroke and ends with the overrides, from the
 * outermost leader inwards.
 */
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/model/Shapes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/scene/Node.h"

namespace engine {

void MeshRenderer::Bind(Fields& fields) {
    if (fields.Optional("shapes", shapes)) {
        CheckShapes(shapes);
    }
    fields.Optional("material", givenMaterial);
    fields.Optional("branch", branch);
    fields.Optional("color", color);
    fields.Optional("emission", emission);
    fields.Optional("shadow", castsShadow);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!IsHiddenByBranch()) {
        AddTo(list);
    }
}

// Leaves out the branch test that Draw makes, so a limb that is switched off now is still made
// ready.
void MeshRenderer::WarmUp(DrawList& list) {
    AddTo(list);
}

const std::shared_ptr<const MeshData>& MeshRenderer::Mesh() {
    // A mesh from SetMesh is never replaced here, as shapes are built only while there is none.
    if (!mesh && !shapes.IsNothing()) {
        mesh = BuildMesh(shapes);
    }
    return mesh;
}

Bounds MeshRenderer::WorldBounds() {
    Bounds bounds;
    for (MeshRenderer* part : branch ? Owner().GetAllInChildren<MeshRenderer>() : std::vector{this}) {
        if (part->Mesh()) {
            bounds.Add(part->mesh->bounds.Transformed(part->Owner().WorldMatrix()));
        }
    }
    // Without a mesh the bounds shrink to the node's position, so the caller still gets a place.
    if (bounds.IsEmpty()) {
        bounds.Add(Owner().Position());
    }
    return bounds;
}

void MeshRenderer::KeepMaterials(Node& node) {
    // Inactive parts are included because one that first looked after the move would search its
    // new parents.
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>(Search::INCLUDE_INACTIVE)) {
        renderer->GetMaterial();
    }
}

Material* MeshRenderer::GetMaterial() {
    FindSurroundings();
    return material;
}

void MeshRenderer::SetColor(std::string_view property, Color value) {
    if (property != Material::COLOR && property != Material::EMISSION_COLOR) {
        throw std::invalid_argument("a renderer has no such colour as " + std::string(property));
    }
    (property == Material::COLOR ? color : emission) = value;
}

void MeshRenderer::AddTo(DrawList& list) {
    if (!Mesh()) {
        return;
    }
    const MeshStyle style = Style();
    // Checked at the first draw or warm-up only, so a missing paint is not logged again every
    // frame.
    if (!std::exchange(paintsChecked, true)) {
        ReportMissingPaints(style.palette);
    }
    list.AddMesh(*mesh, Owner().WorldMatrix(), style);
}

// Not at load, since code may yet put the node under a body or swap its palette.
void MeshRenderer::ReportMissingPaints(const Palette* palette) const {
    for (const std::string& paint : mesh->paints) {
        if (!palette || !palette->Find(paint)) {
            Log::Fault("{}: the palette of {} has no paint '{}'", shapes.Where(), Owner().Path(), paint);
        }
    }
}

void MeshRenderer::FindSurroundings() {
    if (std::exchange(surroundingsFound, true)) {
        return;
    }
    // A given material goes in first, and the walk then leaves it alone.
    material = givenMaterial;
    for (Node* node = &Owner(); node; node = node->Parent()) {
        if (!material) {
            material = node->Get<Material>();
        }
        if (!outline) {
            outline = node->Get<Outline>();
        }
        MeshRenderer* renderer = node->Get<MeshRenderer>();
        // The own node is passed over, or a branch renderer would become its own leader and
        // IsHiddenByBranch would call itself without end.
        if (!leader && renderer && renderer->branch && node != &Owner()) {
            leader = renderer;
        }
    }
}

bool MeshRenderer::IsHiddenByBranch() {
    FindSurroundings();
    // Goes up from leader to leader, so a part is hidden if any one of them is disabled.
    return leader && (!leader->IsEnabled() || leader->IsHiddenByBranch());
}

void MeshRenderer::ApplyOverrides(MeshStyle& style) {
    FindSurroundings();
    // The leader goes first, so this renderer's own colour and shadow win over the limb's.
    if (leader) {
        leader->ApplyOverrides(style);
    }
    style.color = color.value_or(style.color);
    style.castsShadow = castsShadow.value_or(style.castsShadow);
    // Compared channel by channel: (0.2, 0.6, 0) with (0.5, 0.1, 0) gives (0.5, 0.6, 0).
    if (emission) {
        style.emission = {std::max(style.emission.r, emission->r), std::max(style.emission.g, emission->g),
                          std::max(style.emission.b, emission->b), 1};
    }
}

MeshStyle MeshRenderer::Style() {
    // GetMaterial also finds the outline, so it has to run before the outline is read below.
    MeshStyle style = GetMaterial() ? material->Style() : MeshStyle();
    if (outline) {
        style.outline = outline->GetStroke();
    }
    ApplyOverrides(style);
    return style;
}

} // namespace engine
