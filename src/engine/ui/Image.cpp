/*
 * Builds the geometry of a picture anew for each draw. Draw and WarmUp both go through DrawShare,
 * which takes the frame, turns the share into corners as one quad, nine slices or a sweep, and
 * makes vertices of them with tint and texture. The shapes only decide which point of the picture
 * lies where; colour, world position and the flip of the texture are added in one place
 * afterwards.
 */
#include "engine/ui/Image.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A corner of the geometry: where it lies in the node and which point of the picture it shows, the latter
// in fractions from the bottom left.
struct Corner {
    Vec2 place;
    Vec2 shown;
};

// Nine slices of four corners are the largest case; a full turn of the sweep takes 8 * 3 = 24.
constexpr size_t MOST_CORNERS = 9 * 4;

// The part of the unit square that a straight fill covers.
Rect FilledPart(Image::Fill fill, float share) {
    switch (fill) {
    case Image::Fill::LEFT:
        // The filled part stays at the side from which it grows: a share of 0.25 covers x from
        // 0.75 to 1.
        return {{1 - share, 0}, {1, 1}};
    case Image::Fill::UP:
        return {{0, 0}, {1, share}};
    case Image::Fill::DOWN:
        return {{0, 1 - share}, {1, 1}};
    // Serves RIGHT, and also the round fills, for which DrawShare does not use the result.
    default:
        return {{0, 0}, {share, 1}};
    }
}

// `part` is in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.PointAt(part.min), whole.PointAt(part.max)};
}

void AddQuad(const Rect& place, const Rect& shown, std::vector<Corner>& corners) {
    // Slices along a border of zero width end here.
    if (place.IsEmpty()) {
        return;
    }
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners.push_back({place.PointAt(share), shown.PointAt(share)});
    }
}

// Borders that do not fit shrink on both axes alike, which keeps round corners round.
void AddSlices(const Rect& place, const Insets& slice, Vec2 pictureSize, std::vector<Corner>& corners) {
    // The lower limit of 1 avoids a division by zero where an axis has no borders. Borders of 40
    // in all on a place of 100 by 20 give a room of 2.5 and 0.5, so all of them are drawn at half
    // size.
    const Vec2 room = place.Size() / glm::max(slice.Total(), 1.0f);
    const float scale = std::min({room.x, room.y, 1.0f});
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    const Vec2 places[] = {place.min, place.min + low * scale, place.max - high * scale, place.max};
    // The borders are not scaled here: a shrunken border still shows the whole border of the
    // picture.
    const Vec2 shown[] = {Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddQuad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                    {{shown[x].x, shown[y].y}, {shown[x + 1].x, shown[y + 1].y}}, corners);
        }
    }
}

// A fan of triangles from the centre, an eighth of a turn each, so that none has to go round a corner.
void AddSweep(const Rect& place, float degrees, std::vector<Corner>& corners) {
    constexpr float STEP = 45;
    const auto onRim = [&](float angle) {
        // The sign of `degrees` gives the direction, while the angles themselves count up from 0.
        const float radians = std::copysign(angle, degrees) * DEG_TO_RAD;
        const Vec2 way(std::sin(radians), std::cos(radians));
        // Sine goes to x and cosine to y, so angle 0 points straight up. Dividing by the larger
        // part pushes the point out to the edge of the square: 45 degrees gives the corner (1, 1).
        return 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
    };
    for (float angle = 0; angle < std::abs(degrees); angle += STEP) {
        // The last triangle ends at the exact angle: 100 degrees gives 0 to 45, 45 to 90 and 90 to
        // 100.
        for (const Vec2& share :
             {Vec2(0.5f), onRim(angle), onRim(std::min(angle + STEP, std::abs(degrees)))}) {
            corners.push_back({place.PointAt(share), share});
        }
    }
}

} // namespace

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields.Optional("picture", picture);
    fields.Optional("paint", paint);
    fields.Optional("slice", slice);
    fields.Optional("fit", fit);
    fields.Optional("soft", soft);
    fields.Optional("fill", fill);
    fields.Optional("amount", amount);
    fields.Optional("blocks", blocks);
}

void Image::Draw(DrawList& list) {
    if (Alpha() > 0) {
        DrawShare(list, amount);
    }
}

void Image::WarmUp(DrawList& list) {
    // Neither the alpha nor the amount is looked at, so an image that is still invisible or empty
    // submits its full geometry too.
    DrawShare(list, 1);
}

void Image::SetNativeSize() {
    if (picture) {
        // Shifts the size delta by what the size lacks, since the two differ when the anchors are
        // apart. With a delta of 20, a size of 120 and a picture of 64, the delta becomes -36.
        Owner().SetSizeDelta(Owner().SizeDelta() + picture->Size() - Owner().Size());
    }
}

void Image::DrawShare(DrawList& list, float share) const {
    const Rect frame = Frame();
    if (frame.IsEmpty() || share <= 0) {
        return;
    }
    std::vector<Corner> corners;
    corners.reserve(MOST_CORNERS);
    const bool sweeps = fill == Fill::CLOCKWISE || fill == Fill::ANTICLOCKWISE;
    const Rect part = FilledPart(fill, share);
    if (sweeps) {
        AddSweep(frame, share * (fill == Fill::CLOCKWISE ? 360 : -360), corners);
    } else if (slice && picture) {
        // Shortened rather than cut, so that a bar keeps its round end.
        AddSlices(PartOf(frame, part), *slice, picture->Size(), corners);
    } else {
        // The same part picks the place and the piece of the picture, so the picture is cut and
        // not squeezed.
        AddQuad(PartOf(frame, part), part, corners);
    }

    std::vector<Vertex> vertices;
    vertices.reserve(corners.size());
    const Color tint = Tint();
    for (const auto& [place, shown] : corners) {
        // The height is taken within the whole frame, so the paint stays where it is while the
        // amount changes.
        const Color color = paint ? tint * paint->At(InverseLerp(frame.min.y, frame.max.y, place.y)) : tint;
        // `shown` counts from the bottom, texture coordinates from the top.
        vertices.push_back({Owner().ToWorld(Vec3(place, 0)), {shown.x, 1 - shown.y}, color});
    }
    TriangleStyle style = BaseStyle();
    style.texture = picture.get();
    // Without a picture there is nothing to key, and the paint is already in the vertex colours.
    style.keyed = paint && picture;
    style.soft = soft;
    // A sweep made its corners in threes, the other shapes in fours.
    if (sweeps) {
        list.AddTriangles(vertices, style);
    } else {
        list.AddQuads(vertices, style);
    }
}

Rect Image::Frame() const {
    Rect rect = Owner().LocalRect();
    if (!fit || !picture) {
        return rect;
    }
    // The tighter axis decides: a picture of 50 by 50 in a rectangle of 200 by 100 has ratios of 4
    // and 2, and is drawn at 100 by 100 in the centre.
    const Vec2 room = rect.Size() / picture->Size();
    const Vec2 half = picture->Size() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

Color Image::Tint() const {
    // The alpha is set again after the product, so brightness cannot change it.
    return (GetColor() * brightness).WithAlpha(Alpha());
}

} // namespace engine
