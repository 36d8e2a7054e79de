/*
 * Turns a particle that is already placed in the world into one entry of the draw list. Draw first
 * works out size and color from the particle's progress through its life, then hands both to
 * DrawPicture or DrawMesh. Pictures get their directions from PlaneOf, while meshes get a rotation
 * from the same `face` setting. The mesh is built at the first draw and kept, which is why drawing
 * can change the object.
 */
#include "engine/effects/ParticleLook.h"

#include "engine/data/Fields.h"
#include "engine/model/Shapes.h"

namespace engine {
namespace {

// A direction's part that lies across `normal`, or `fallback` when it has none.
Vec3 Across(Vec3 direction, Vec3 normal, Vec3 fallback) {
    const Vec3 across = Normalized(direction - normal * glm::dot(direction, normal));
    return across == Vec3(0) ? fallback : across;
}

} // namespace

void ParticleLook::Bind(Fields& fields) {
    fields.Optional("picture", picture);
    if (fields.Optional("shapes", shapes)) {
        CheckShapes(shapes);
    }
    fields.Optional("blend", blend);
    fields.Optional("order", order);
    fields.Optional("overlay", overlay);
    fields.Optional("nearer", nearer);
    fields.Optional("face", face);
    fields.Optional("aspect", aspect);
    fields.Optional("stretch", stretch);
    fields.Optional("shift", shift);
    fields.Optional("flutter", flutter);
    fields.Optional("grow", grow);
    fields.Optional("fade", fade);
    fields.Optional("tint", tint);
    fields.Check(!picture || shapes.IsNothing(), "particles are a picture or shapes, not both");
}

void ParticleLook::Draw(const Particle& placed, DrawList& list) {
    const float progress = placed.Progress();
    const float size = placed.size * (grow ? grow->Evaluate(progress) : 1);
    Color color = placed.color * tint.Evaluate(progress);
    color.a *= fade ? fade->Evaluate(progress) : 1;
    if (picture) {
        DrawPicture(placed, size, color, list);
    } else {
        DrawMesh(placed, size, color, list);
    }
}

void ParticleLook::DrawPicture(const Particle& placed, float size, Color color, DrawList& list) const {
    const CameraView& view = list.View();
    const Plane plane = PlaneOf(placed, view);
    const float angle = placed.angle * DEG_TO_RAD;
    const Vec3 right = plane.right * std::cos(angle) + plane.up * std::sin(angle);
    const Vec3 up = plane.up * std::cos(angle) - plane.right * std::sin(angle);

    // The cosine runs from 1 to -1, so the picture narrows, shows mirrored and widens again, as if
    // it turned over. The quirk shifts the phase, so that particles of one age do not flutter in
    // step.
    const float width =
        flutter > 0 ? size * std::cos(2 * PI * (flutter * placed.age + placed.quirk.x)) : size;
    // Only the speed along the picture's own height lengthens it.
    const float height = size * aspect + stretch * std::abs(glm::dot(placed.velocity, up));
    // The shift counts in heights: at 0.5 the lower edge lies on the particle, and at 0 the middle
    // does.
    const Vec3 center =
        placed.offset + up * (height * shift) + view.TowardsEye(placed.offset) * (nearer * placed.scale);
    list.AddPicture(center, right * (width / 2), up * (height / 2), color,
                    {.texture = picture.get(),
                     .blend = blend.value_or(Blend::ALPHA),
                     .order = order,
                     .overlay = overlay,
                     .soft = true});
}

void ParticleLook::DrawMesh(const Particle& placed, float size, Color color, DrawList& list) {
    if (!mesh) {
        mesh = BuildMesh(shapes);
    }
    Quat rotation = AngleAxis(placed.angle, placed.quirk);
    if (face == Face::MOTION) {
        // The right-hand turn applies first: the mesh rolls about its forward axis, and is then
        // pointed along its motion.
        rotation = LookRotation(placed.velocity) * AngleAxis(placed.angle, FORWARD_AXIS);
    } else if (face != Face::CAMERA) {
        // For UPRIGHT the first rotation goes from up to up and changes nothing, which leaves the
        // turn about the vertical.
        rotation =
            Quat(UP_AXIS, face == Face::AXIS ? placed.axis : UP_AXIS) * AngleAxis(placed.angle, UP_AXIS);
    }
    // An unset blend means OPAQUE here but ALPHA for pictures, so it must stay optional until it
    // is known which is drawn.
    const Blend meshBlend = blend.value_or(Blend::OPAQUE);
    list.AddMesh(*mesh, ComposeMatrix(placed.offset, rotation, Vec3(size)),
                 {.color = color, .blend = meshBlend, .order = order, .lit = meshBlend != Blend::ADDITIVE});
}

ParticleLook::Plane ParticleLook::PlaneOf(const Particle& placed, const CameraView& view) const {
    if (face == Face::CAMERA) {
        return {view.Right(), view.Up()};
    }
    if (face == Face::AXIS) {
        // An axis along RIGHT_AXIS leaves no part of it across, and FORWARD_AXIS then serves,
        // being at right angles to both.
        const Vec3 right = Across(RIGHT_AXIS, placed.axis, FORWARD_AXIS);
        return {right, glm::cross(right, placed.axis)};
    }
    const Vec3 towardsEye = view.TowardsEye(placed.offset);
    // A particle that flies straight at the eye shows no direction on screen, so the view's up
    // stands in.
    const Vec3 up =
        face == Face::MOTION ? Across(Normalized(placed.velocity), towardsEye, view.Up()) : placed.axis;
    return {Normalized(glm::cross(towardsEye, up)), up};
}

} // namespace engine
