/*
 * Turns a path into a strip of coloured quads. Draw has SectionAt cut the band across at each
 * point and joins each cut to the one before it. WarmUp sends a two-point path the same way, so
 * the picture meets the style it is later drawn with.
 */
#include "engine/render/Ribbon.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Where a blade's band is brightest, from its root to its tip.
constexpr float BLADE_RIDGE = 0.88f;

} // namespace

void Ribbon::Bind(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("widths", widths);
    fields.Optional("color", color);
    fields.Optional("colors", colors);
    fields.Optional("picture", picture);
    fields.Optional("blend", blend);
    fields.Optional("order", order);
}

void Ribbon::Draw(DrawList& list, std::span<const Point> points) const {
    std::vector<Vertex> quads;
    CrossSection last;
    for (size_t i = 0; i < points.size(); ++i) {
        // Runs from the point before to the point after, so a bend is shared evenly between its
        // two sides; an end point stands in for its missing neighbour.
        const Vec3 tangent =
            points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const Vec3 sideways = Normalized(glm::cross(tangent, list.View().TowardsEye(points[i].position)));
        const CrossSection next = SectionAt(points[i], sideways);
        if (i > 0) {
            quads.insert(quads.end(),
                         {last[0], last[1], next[1], next[0], last[1], last[2], next[2], next[1]});
        }
        last = next;
    }
    list.AddQuads(quads, {.texture = picture.get(), .blend = blend, .order = order, .soft = true});
}

void Ribbon::WarmUp(DrawList& list) const {
    Draw(list, std::array{Point{Vec3(0), 0}, Point{UP_AXIS, 1}});
}

Ribbon::CrossSection Ribbon::SectionAt(const Point& point, Vec3 sideways) const {
    const float share = widths.IsEmpty() ? 1 : widths.Evaluate(point.along);
    const bool blade = point.span != Vec3(0);
    // A blade's band narrows towards the tip, and any other towards its middle.
    const Vec3 across = (blade ? point.span : sideways * width) * share;
    // A blade keeps its far edge: a span of 2 at a share of 0.5 covers 1 to 2 from the path. Other
    // bands shrink evenly about it.
    const Vec3 start = blade ? point.position + point.span - across : point.position - across / 2.0f;
    const float ridge = blade ? BLADE_RIDGE : 0.5f;

    const Color middle = color * colors.Evaluate(point.along);
    // Without a picture the band fades out towards both edges by itself.
    const Color edge = picture ? middle : middle.WithAlpha(0);
    return {{{start, {point.along, 1}, edge},
             {start + across * ridge, {point.along, 1 - ridge}, middle},
             {start + across, {point.along, 0}, edge}}};
}

} // namespace engine
