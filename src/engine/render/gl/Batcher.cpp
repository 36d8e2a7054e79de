/*
 * Turns a draw list into vertex arrays and batches of triangles, in as few batches as the order
 * allows. Build sorts the items, collects the opaque areas that hide others, then visits each
 * item: the Add methods drop what cannot be seen and append the rest to a batch found by
 * JoinBatch. WarmUp instead makes batches of empty triangles with the settings that the items
 * would use. Both begin by clearing the shared geometry, so the result of one call holds only
 * until the next.
 */
#include "engine/render/gl/Batcher.h"

#include "engine/model/MeshData.h"
#include "engine/render/DistanceFieldTexture.h"
#include "engine/render/DrawArea.h"
#include "engine/render/gl/MeshCopier.h"
#include "engine/render/gl/ShownPart.h"

namespace engine {
namespace {

const Rect WHOLE_VIEW{Vec2(-1), Vec2(1)};
// All three corners are the same vertex, so a draw call with it runs but covers no pixel.
const Indices EMPTY_TRIANGLE{0, 0, 0};
// How many batches an item may be moved back past in search of one to join.
constexpr int MAX_OVERTAKEN = 16;
// Room around a mesh for its lines, in clip space.
constexpr float STROKE_MARGIN = 0.01f;

// Grows around points in clip space.
class ViewArea {
public:
    void Add(Vec4 point) {
        // Dividing by a w of zero or less gives no usable place on the screen, so one such point
        // makes the whole view the area.
        behindEye |= point.w <= 0;
        bounds.Add(Vec3(point) / point.w);
    }

    Rect Get() const { return behindEye ? WHOLE_VIEW : Rect{Vec2(bounds.min), Vec2(bounds.max)}; }

private:
    Bounds bounds;
    bool behindEye = false;
};

Rect AreaOf(std::span<const FlatVertex> vertices) {
    ViewArea area;
    for (const FlatVertex& vertex : vertices) {
        area.Add(vertex.clipPosition);
    }
    return area.Get();
}

Rect AreaOf(const Bounds& box, const CameraView& view) {
    ViewArea area;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose min or max for each axis: 5 is binary 101, which takes max
        // x, min y and max z.
        const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
        area.Add(view.WorldToClip() * Vec4(glm::mix(box.min, box.max, share), 1));
    }
    return {area.Get().min - STROKE_MARGIN, area.Get().max + STROKE_MARGIN};
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// The earliest batch with these settings that can take an item without its passing under anything it
// overlaps.
Batch& JoinBatch(std::vector<Batch>& batches, const Batch::Settings& settings, std::optional<Rect> area) {
    const auto blocks = [&](const Rect& other) { return area && Overlap(*area, other); };
    Batch* found = nullptr;
    int overtaken = 0;
    // Goes from the newest batch back and keeps the earliest match. Settings are compared before
    // the overlap, since an item may join the very batch it overlaps and still be drawn after what
    // is in it. With batches S then T, an item of S that overlaps nothing in T joins the first;
    // one that does overlap T gets a new batch at the end.
    for (auto batch = batches.rbegin(); batch != batches.rend() && overtaken++ < MAX_OVERTAKEN; ++batch) {
        if (batch->settings == settings) {
            found = &*batch;
        }
        if (std::ranges::any_of(batch->areas, blocks)) {
            break;
        }
    }
    if (!found) {
        // Growing the vector may move its batches, so a reference from an earlier call must not be
        // used after this.
        found = &batches.emplace_back();
        found->settings = settings;
    }
    if (area) {
        found->areas.push_back(*area);
    }
    return *found;
}

void AppendFlatIndices(Indices& indices, uint32_t first, uint32_t count, bool quads) {
    // A quad with corners 0 to 3 becomes the triangles 0, 1, 2 and 0, 2, 3.
    for (uint32_t i = first; i < first + count; i += quads ? 4 : 3) {
        indices.insert(indices.end(), {i, i + 1, i + 2});
        if (quads) {
            indices.insert(indices.end(), {i, i + 2, i + 3});
        }
    }
}

} // namespace

const Geometry& Batcher::Build(const DrawList& drawList, Vec2 shadowSlope, Vec2 pixelOfStroke,
                               const Cover& above) {
    Begin(drawList);
    slope = shadowSlope;
    strokePixel = pixelOfStroke;
    // Must come before FindCover and the loop below: an item's place in the sorted entries is what
    // tells the cover which items lie under which.
    Sort();
    cover = above;
    FindCover();
    for (size_t place = 0; place < entries.size(); ++place) {
        const DrawList::Item& item = *entries[place].item;
        std::visit([&](const auto& shape) { Add(shape, item.placement, static_cast<int>(place)); },
                   item.shape);
    }
    return geometry;
}

const Geometry& Batcher::WarmUp(const DrawList& drawList) {
    Begin(drawList);
    // The empty triangles refer to vertex 0, so each array needs at least one vertex.
    geometry.lit.resize(1);
    geometry.hull.resize(1);
    geometry.flat.resize(1);
    for (const DrawList::Item& item : list->Items()) {
        std::visit([&](const auto& shape) { Rehearse(shape); }, item.shape);
    }
    return geometry;
}

void Batcher::Begin(const DrawList& drawList) {
    list = &drawList;
    geometry.lit.clear();
    geometry.hull.clear();
    geometry.flat.clear();
    geometry.opaque.clear();
    geometry.shadows.clear();
    geometry.backdrop.clear();
    geometry.backdropDepth = -1;
    geometry.ordered.clear();
}

void Batcher::Rehearse(const DrawList::Mesh& mesh) {
    Batch::Settings settings = SettingsOf(mesh, std::nullopt);
    JoinBatch(geometry.ordered, settings, std::nullopt).surface = EMPTY_TRIANGLE;
    if (mesh.style.ink.width > 0) {
        // Any body may come to be aimed at.
        settings.outlined = true;
        Batch& batch = JoinBatch(geometry.ordered, settings, std::nullopt);
        batch.surface = batch.ink = batch.outline = geometry.shadows = EMPTY_TRIANGLE;
    }
}

// A picture that is still being painted elsewhere is not waited for: a smaller size of it draws the same way.
void Batcher::Rehearse(const DrawList::Triangles& triangles) {
    const TriangleStyle& style = triangles.style;
    // These are the cases in which RegionOf would call Find, which WarmUp replaces here.
    const bool scaled = style.texture && !style.tiled && !style.edge;
    const GLuint texture = scaled ? textures.WarmUp(*style.texture, MagnificationOf(triangles)).texture
                                  : RegionOf(triangles).texture;
    const Batch::Settings settings = SettingsOf(style, texture, std::nullopt);
    JoinBatch(geometry.ordered, settings, std::nullopt).surface = EMPTY_TRIANGLE;
}

// Opaque meshes go from near to far, so that hidden pixels are never shaded, and the rest from far to near.
void Batcher::Sort() {
    entries.clear();
    for (const DrawList::Item& item : list->Items()) {
        const auto* mesh = std::get_if<DrawList::Mesh>(&item.shape);
        if (list->IsCanvas()) {
            // Depth is the same for all on a canvas, so the stable sort leaves items of one layer
            // in the order they were listed.
            entries.push_back({&item, false, item.placement.layer, 0});
        } else if (mesh && mesh->style.blend == Blend::OPAQUE) {
            const Vec3 center(mesh->toWorld * Vec4(mesh->data->bounds.Center(), 1));
            entries.push_back({&item, true, 0, glm::distance(center, list->View().Position())});
        } else {
            const int order = std::visit([](const auto& shape) { return shape.style.order; }, item.shape);
            // Negated, so that the farther comes first: depths of 4 and 10 become -4 and -10, and
            // 10 is drawn before 4.
            entries.push_back({&item, false, order, -item.placement.depth});
        }
    }
    std::ranges::stable_sort(
        entries, {}, [](const Entry& entry) { return std::tuple(!entry.opaque, entry.order, entry.depth); });
}

// Only a canvas is drawn in its order, so only there does what comes later lie over what came before.
void Batcher::FindCover() {
    if (!list->IsCanvas()) {
        return;
    }
    for (size_t place = 0; place < entries.size(); ++place) {
        const DrawList::Item& item = *entries[place].item;
        if (const auto* triangles = std::get_if<DrawList::Triangles>(&item.shape)) {
            AddToCover(*triangles, item.placement, static_cast<int>(place));
        }
    }
}

// A quad of plain colour or of a picture's opaque part, as a screen's wall, a panel or a plate is.
void Batcher::AddToCover(const DrawList::Triangles& triangles, const DrawList::Placement& placement,
                         int place) {
    const TriangleStyle& style = triangles.style;
    // Light that is added lets what is below shine through, and the filled part of a distance
    // field or a tiled picture is not worked out here.
    if (!triangles.quads || style.blend == Blend::ADDITIVE || style.edge || style.tiled) {
        return;
    }
    const Opacity* opacity = style.texture ? RegionOf(triangles).opacity : nullptr;
    // Without knowledge of its opaque parts, a picture cannot be counted on to hide anything.
    if (style.texture && !opacity) {
        return;
    }
    const Rect clip = ClipOf(placement).value_or(WHOLE_VIEW);
    const std::span<const Vertex> vertices = list->VerticesOf(triangles);
    for (size_t first = 0; first < vertices.size(); first += 4) {
        std::array<Vec2, 4> quad;
        // Starts inside out, so that the first corner sets both ends.
        Rect uv{Vec2(1), Vec2(0)};
        bool opaque = true;
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vertex& corner = vertices[first + i];
            const Vec4 position = list->View().WorldToClip() * Vec4(corner.position, 1);
            quad[i] = Vec2(position) / position.w;
            uv = {glm::min(uv.min, corner.uv), glm::max(uv.max, corner.uv)};
            // A single corner that is see-through or behind the eye rules out the whole quad.
            opaque &= corner.color.a >= 1 && position.w > 0;
        }
        const std::optional<Rect> filled = opaque ? Cover::FilledBy(quad) : std::nullopt;
        if (filled && (!opacity || opacity->IsOpaque(uv))) {
            // Outside its clip the quad is not drawn, so it hides nothing there.
            cover.Add(filled->Intersection(clip), place);
        }
    }
}

void Batcher::Add(const DrawList::Mesh& mesh, const DrawList::Placement& placement, int place) {
    const MeshStyle& style = mesh.style;
    const bool solid = style.blend == Blend::OPAQUE;
    const Bounds bounds = mesh.data->bounds.Transformed(mesh.toWorld);
    if (bounds.Size() == Vec3(0) || (!solid && style.color.a <= 0)) {
        return;
    }
    const std::optional<Rect> clip = ClipOf(placement);
    const Rect area = AreaOf(bounds, list->View());
    const bool seen =
        list->View().Sees(bounds) && Overlap(area, clip.value_or(WHOLE_VIEW)) && !cover.Hides(area, place);
    // Asked apart from `seen`, as a body outside the view can still throw its shadow into it.
    const bool shadowSeen = style.castsShadow && !list->IsCanvas() && IsShadowSeen(bounds);
    if (!seen && !shadowSeen) {
        return;
    }

    MeshCopier copier(mesh, list->View(), geometry);
    if (cover.Overlaps(area)) {
        copier.LeaveOutUnder(cover, place);
    }
    if (shadowSeen) {
        // A point at height 1 casts its shadow at `slope`, so this direction leads from the shadow
        // back up to the point.
        copier.AppendShadow({-slope.x, 1, -slope.y});
    }
    if (!seen) {
        return;
    }
    // Only after the shadow is appended, as triangles outside the view may still cast a part of it
    // that is seen.
    copier.LeaveOutOffView(strokePixel);

    const Batch::Settings settings = SettingsOf(mesh, clip);
    // Solid meshes outside a canvas are depth tested, so their order does not matter and no area
    // is given to hold them back. On a canvas even solid ones must keep their order.
    Batch& batch = solid && !list->IsCanvas() ? JoinBatch(geometry.opaque, settings, std::nullopt)
                                              : JoinBatch(geometry.ordered, settings, area);
    copier.AppendSurface(batch.surface);
    if (solid && style.ink.width > 0) {
        copier.AppendInk(batch.ink);
    }
    if (settings.outlined) {
        copier.AppendOutline(batch.outline);
    }
}

void Batcher::Add(const DrawList::Triangles& triangles, const DrawList::Placement& placement, int place) {
    const TriangleStyle& style = triangles.style;
    const float setting = style.edge.value_or(style.keyed ? 1 : 0);
    // The blend is not part of the batch settings. An additive item keeps its premultiplied colour
    // but gets an alpha of 0, so it can share a batch with ordinary ones.
    const Vec4 blendMask(1, 1, 1, style.blend == Blend::ADDITIVE ? 0 : 1);
    const size_t first = geometry.flat.size();

    ViewArea area;
    bool visible = false;
    for (const Vertex& vertex : list->VerticesOf(triangles)) {
        const Vec4 position = list->View().WorldToClip() * Vec4(vertex.position, 1);
        area.Add(position);
        visible |= vertex.color.a > 0 && position.w > 0;
        // Vertices are written before it is known whether the item is seen; the early return below
        // cuts the array back to `first`.
        geometry.flat.push_back(
            {position, Vec3(vertex.uv, setting), Pack(Premultiplied(vertex.color) * blendMask)});
    }
    const std::optional<Rect> clip = ClipOf(placement);
    if (!visible || !Overlap(area.Get(), clip.value_or(WHOLE_VIEW)) || cover.Hides(area.Get(), place)) {
        geometry.flat.resize(first);
        return;
    }

    const uint32_t corners = triangles.quads ? 4 : 3;
    // A lone quad or triangle was already tested as a whole just above.
    if (triangles.vertexCount > corners && !DropHidden(first, corners, place)) {
        return;
    }

    const TextureCache::Region region = RegionOf(triangles);
    Rect drawnArea = area.Get();
    if (region.opacity && triangles.quads) {
        // Trimming compares with the picture's own coordinates, so it has to happen before the
        // loop below maps them into the region. It can also shrink the area, which leaves more
        // batches open to later items.
        geometry.flat.resize(TrimToShown(geometry.flat, first, region.opacity->Shown()));
        if (geometry.flat.size() == first) {
            return;
        }
        drawnArea = AreaOf(std::span(geometry.flat).subspan(first));
    }
    for (FlatVertex& vertex : std::span(geometry.flat).subspan(first)) {
        // With an origin of 0.5 and an extent of 0.25, a coordinate of 1 becomes 0.75.
        vertex.uvAndSetting = Vec3(region.origin + region.extent * Vec2(vertex.uvAndSetting), setting);
    }
    const bool backdrop = style.backdrop && !list->IsCanvas();
    if (backdrop) {
        for (const FlatVertex& vertex : std::span(geometry.flat).subspan(first)) {
            const Vec4& position = vertex.clipPosition;
            if (position.w > 0) {
                // The lower limit is the depth so far, so the value can only rise: 0.3, 0.9 and
                // 0.5 leave 0.9.
                geometry.backdropDepth = std::clamp(position.z / position.w, geometry.backdropDepth, 1.0f);
            }
        }
    }
    const Batch::Settings settings = SettingsOf(style, region.texture, clip);
    AppendFlatIndices(JoinBatch(backdrop ? geometry.backdrop : geometry.ordered, settings, drawnArea).surface,
                      first, geometry.flat.size() - first, triangles.quads);
}

// Of the many quads of one item, as a sky's stars are, those that the cover hides are left out. False
// when none is left.
bool Batcher::DropHidden(size_t first, uint32_t corners, int place) {
    if (cover.Parts().empty()) {
        return true;
    }
    size_t kept = first;
    for (size_t shape = first; shape < geometry.flat.size(); shape += corners) {
        // Shapes that stay move down over those dropped, and `kept` never gets ahead of `shape`.
        // If the second of three quads is hidden, the third takes its place.
        if (!cover.Hides(AreaOf(std::span(geometry.flat).subspan(shape, corners)), place)) {
            std::copy_n(geometry.flat.begin() + static_cast<std::ptrdiff_t>(shape), corners,
                        geometry.flat.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += corners;
        }
    }
    geometry.flat.resize(kept);
    return kept > first;
}

Batch::Settings Batcher::SettingsOf(const DrawList::Mesh& mesh, const std::optional<Rect>& clip) {
    const MeshStyle& style = mesh.style;
    return {.kind = style.blend == Blend::OPAQUE ? Batch::Kind::SOLID_MESH : Batch::Kind::TRANSLUCENT_MESH,
            .texture = style.texture ? textures.FindTiled(*style.texture).texture : 0,
            .outlined = style.outline.width > 0,
            .clip = clip};
}

Batch::Settings Batcher::SettingsOf(const TriangleStyle& style, GLuint texture,
                                    const std::optional<Rect>& clip) const {
    // An overlay ignores depth, and a canvas relies on drawing order alone.
    return {.kind = style.edge ? Batch::Kind::DISTANCE_FIELD : Batch::Kind::SPRITES,
            .texture = texture,
            .depthTested = !style.overlay && !list->IsCanvas(),
            .clip = clip};
}

bool Batcher::IsShadowSeen(const Bounds& bounds) const {
    // A body wholly at or below height 0 has nothing above the ground to cast a shadow.
    if (bounds.max.y <= 0) {
        return false;
    }
    Mat4 flatten(1);
    // Replaces the column that y is multiplied by, which slides each point along the slope onto
    // the ground. With a slope of (0.5, 0), the point (1, 2, 3) lands at (2, 0, 3).
    flatten[1] = Vec4(slope.x, 0, slope.y, 0);
    return list->View().Sees(bounds.Transformed(flatten));
}

TextureCache::Region Batcher::RegionOf(const DrawList::Triangles& triangles) {
    const TriangleStyle& style = triangles.style;
    if (!style.texture) {
        return {};
    }
    if (style.edge) {
        // A style with an edge must come with a distance field texture; the cast throws for any
        // other kind.
        return textures.FindField(dynamic_cast<const DistanceFieldTexture&>(*style.texture));
    }
    return style.tiled ? textures.FindTiled(*style.texture)
                       : textures.Find(*style.texture, MagnificationOf(triangles));
}

// Judged by the first triangle that shows an area of the picture, along its least stretched side: a bar
// that is pulled long needs no more pixels than its height does.
float Batcher::MagnificationOf(const DrawList::Triangles& triangles) const {
    if (triangles.style.soft) {
        return 1;
    }
    const std::span<const Vertex> vertices = list->VerticesOf(triangles);
    const Vec2 size = triangles.style.texture->Size();
    for (size_t i = 0; i < vertices.size(); i += triangles.quads ? 4 : 3) {
        // Three corners give two neighbouring sides, of a quad too. A picture of 100 by 20 drawn
        // at 300 by 20 has stretches of 3 and 1, and the smaller counts.
        const std::span<const Vertex> corners = vertices.subspan(i, 3);
        const float first = glm::length((corners[1].uv - corners[0].uv) * size);
        const float second = glm::length((corners[2].uv - corners[1].uv) * size);
        const float stretch = std::min(glm::distance(corners[0].position, corners[1].position) / first,
                                       glm::distance(corners[1].position, corners[2].position) / second);
        // A side without length in the picture makes the division above meaningless, so the result
        // is used only after this test; otherwise the next shape is tried.
        if (first > 0 && second > 0 && stretch > 0) {
            return stretch * DrawArea::REFERENCE_HEIGHT / list->View().HeightSeenAt(corners[0].position);
        }
    }
    return 1;
}

std::optional<Rect> Batcher::ClipOf(const DrawList::Placement& placement) const {
    if (!placement.clip) {
        return std::nullopt;
    }
    const auto toClip = [&](Vec2 point) { return Vec2(list->View().WorldToClip() * Vec4(point, 0, 1)); };
    // Clips that differ only outside the view become equal here, so their items can still share a
    // batch.
    return WHOLE_VIEW.Intersection({toClip(placement.clip->min), toClip(placement.clip->max)});
}

} // namespace engine
