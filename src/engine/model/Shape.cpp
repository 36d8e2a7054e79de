/*
 * Reads a shape and adds it, with all its copies, to a mesh. AddTo works out a setting for each
 * copy and passes it to the form's solid or to the group's members, which treat it as their outer
 * setting in turn.
 */
#include "engine/model/Shape.h"

#include "engine/data/Fields.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/Noise.h"

namespace engine {

void Shape::Bind(Fields& fields) {
    form = Form::Read(fields);
    if (form) {
        relief.Bind(fields);
    } else {
        fields.Check(fields.Optional("group", group), "a shape needs a form (box, cylinder, ...) or a group");
    }
    placement.Bind(fields);
    finish.Bind(fields);
    fields.Optional("seed", seed);
}

void Shape::AddTo(MeshBuilder& builder, const Setting& outer) const {
    // Made once for all copies. AddSolid takes it by value, so each copy starts from the
    // undistorted form.
    const Solid solid = form ? form->make() : Solid();
    for (const Placement::Copy& copy : placement.Copies(outer.seed + seed)) {
        const Setting setting = SettingOf(copy, outer);
        if (form) {
            AddSolid(builder, solid, setting);
        }
        for (const Shape& member : group) {
            member.AddTo(builder, setting);
        }
    }
}

Shape::Setting Shape::SettingOf(const Placement::Copy& copy, const Setting& outer) const {
    return {.transform = outer.transform * copy.transform,
            .finish = finish.Within(outer.finish),
            .paintNumber = outer.paintNumber + copy.number,
            .seed = noise::Reseed(outer.seed + seed, copy.number)};
}

void Shape::AddSolid(MeshBuilder& builder, Solid solid, Setting setting) const {
    const std::vector<Paint>& paints = setting.finish.paints;
    const Paint paint = paints.empty() ? Paint() : paints[setting.paintNumber % paints.size()];
    // Relief comes before the transform, so its height and grain are measured in the shape's own
    // units and scale with it.
    const std::vector<const Paint*> facePaints = relief.Apply(solid, paint, setting.seed);
    solid.Transform(setting.transform);
    setting.finish.smooth = setting.finish.smooth.value_or(form->smooth);
    builder.Add(solid, facePaints, setting.finish, setting.seed);
}

} // namespace engine
