#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Fields;

// Where a shape stands, and where its copies do: repeated in a row, around an axis, and mirrored.
class Placement {
public:
    struct Copy {
        Mat4 transform;
        // Counts the copies of a repeat. A mirror image has the number of its original.
        int number = 0;
    };

    void Bind(Fields& fields);

    std::vector<Copy> Copies(int seed) const;

private:
    enum class Axis { X, Y, Z };

    struct Row {
        int count = 1;
        Vec3 step{0};
        Vec3 turn{0};
        Vec3 grow{1};
        Vec3 scatter{0};
        Vec3 tumble{0};
        float vary = 0;

        void Bind(Fields& fields);
    };

    struct Circle {
        int count = 1;
        Axis axis = Axis::Y;
        float arc = 360;

        void Bind(Fields& fields);
        Mat4 Turn(int index) const;
    };

    Mat4 InRow(int index, int seed) const;

    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    Row row;
    Circle circle;
    std::vector<Axis> mirrors;
};

} // namespace engine
