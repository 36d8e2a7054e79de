/*
 * Reads where a shape stands and how it repeats, then lists one transform for each copy. Copies
 * lays out the row once for each spoke of the circle, and each mirror axis then doubles the list
 * so far. Random offsets depend only on the seed and the copy's number, so equal input gives an
 * equal layout.
 */
#include "engine/model/Placement.h"

#include "engine/data/Fields.h"
#include "engine/data/Words.h"
#include "engine/model/Noise.h"

namespace engine {

void Placement::Bind(Fields& fields) {
    fields.Optional("at", at);
    fields.Optional("turn", turn);
    fields.Optional("scale", scale);
    fields.Optional("repeat", row);
    if (Data around; fields.Optional("around", around)) {
        circle = around.IsMap() ? Fields::Read<Circle>(around) : Circle{Fields::Read<int>(around)};
    }
    if (Data axes; fields.Optional("mirror", axes)) {
        for (const Data& axis : OneOrMany(axes)) {
            mirrors.push_back(Fields::Read<Axis>(axis));
        }
    }
    fields.Check(row.count >= 0 && circle.count >= 0, "a count cannot be negative");
}

std::vector<Placement::Copy> Placement::Copies(int seed) const {
    std::vector<Copy> copies;
    for (int spoke = 0; spoke < circle.count; ++spoke) {
        for (int index = 0; index < row.count; ++index) {
            const int number = spoke * row.count + index;
            // The circle turns the finished row, so `at` acts as the distance from the axis. With
            // a row of 3, spoke 1 holds the numbers 3 to 5.
            copies.push_back({circle.Turn(spoke) * InRow(index, noise::Reseed(seed, number)), number});
        }
    }
    for (const Axis axis : mirrors) {
        Mat4 flip(1);
        flip[static_cast<int>(axis)] *= -1.0f;
        // The size is read once, before the list grows, so one mirror doubles the copies and two
        // give four times as many.
        for (size_t i = 0, originals = copies.size(); i < originals; ++i) {
            copies.push_back({flip * copies[i].transform, copies[i].number});
        }
    }
    return copies;
}

Mat4 Placement::InRow(int index, int seed) const {
    enum Draw { SCATTER, TUMBLE, VARY };
    const auto steps = static_cast<float>(index);
    return ComposeMatrix(
        at + row.step * steps + row.scatter * noise::Hash3(seed, SCATTER),
        FromEuler(turn + row.turn * steps + row.tumble * noise::Hash3(seed, TUMBLE)),
        scale * glm::pow(row.grow, Vec3(steps)) * (1 + row.vary * noise::Hash3(seed, VARY).x));
}

void Placement::Row::Bind(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("step", step);
    fields.Optional("turn", turn);
    fields.Optional("grow", grow);
    fields.Optional("scatter", scatter);
    fields.Optional("tumble", tumble);
    fields.Optional("vary", vary);
}

void Placement::Circle::Bind(Fields& fields) {
    fields.Required("count", count);
    fields.Optional("axis", axis);
    fields.Optional("arc", arc);
}

Mat4 Placement::Circle::Turn(int index) const {
    // A fan has a copy at both ends and is centred on the shape as written; a full circle starts there.
    const bool isFan = arc < 360 && count > 1;
    // Three copies over an arc of 90 stand at -45, 0 and 45 degrees; four over 360 stand at 0, 90,
    // 180 and 270, leaving out the end that would repeat the start.
    const float share = static_cast<float>(index) / static_cast<float>(isFan ? count - 1 : count);
    Vec3 angles(0);
    angles[static_cast<int>(axis)] = arc * (isFan ? share - 0.5f : share);
    return glm::mat4_cast(FromEuler(angles));
}

} // namespace engine
