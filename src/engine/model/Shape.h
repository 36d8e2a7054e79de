#pragma once

#include "engine/model/Finish.h"
#include "engine/model/Form.h"
#include "engine/model/Placement.h"
#include "engine/model/Relief.h"

namespace engine {

class MeshBuilder;

// One entry of a list of shapes: a form or a group of further shapes, with its place, copies and finish.
class Shape {
public:
    // What a shape takes over from the groups around it.
    struct Setting {
        Mat4 transform{1};
        Finish finish;
        int paintNumber = 0;
        int seed = 0;
    };

    void Bind(Fields& fields);
    void AddTo(MeshBuilder& builder, const Setting& outer) const;

private:
    Setting SettingOf(const Placement::Copy& copy, const Setting& outer) const;
    void AddSolid(MeshBuilder& builder, Solid solid, Setting setting) const;

    std::optional<Form> form;
    std::vector<Shape> group;
    Placement placement;
    Relief relief;
    Finish finish;
    int seed = 0;
};

} // namespace engine
