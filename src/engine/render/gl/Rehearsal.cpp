#include "engine/render/gl/Rehearsal.h"

#include "engine/render/gl/BackdropPicture.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {
namespace {

const Indices NO_PIXEL{0, 0, 0};
// Of a model's picture, which is drawn into a framebuffer of its own.
constexpr Pixels PICTURE_SIZE{4};

void Add(std::vector<Batch>& batches, const Batch::Settings& settings) {
    Batch& batch = batches.emplace_back();
    batch.settings = settings;
    batch.surface = batch.ink = NO_PIXEL;
    if (settings.outlined) {
        batch.outline = NO_PIXEL;
    }
}

Geometry Empty() {
    Geometry geometry;
    geometry.lit.resize(1);
    geometry.hull.resize(1);
    geometry.flat.resize(1);
    return geometry;
}

// Each way of drawing a body that content asks for: plain or with a tiled picture, opaque or not, and an
// opaque plain one outlined as it is when aimed at; and their shadows.
Geometry Bodies(const TextureCache::Specimens& specimens) {
    Geometry geometry = Empty();
    for (const Batch::Kind kind : {Batch::Kind::SOLID_MESH, Batch::Kind::TRANSLUCENT_MESH}) {
        Add(geometry.ordered, {.kind = kind});
        for (const GLuint texture : specimens.tiled) {
            Add(geometry.ordered, {.kind = kind, .texture = texture});
        }
    }
    Add(geometry.ordered, {.kind = Batch::Kind::SOLID_MESH, .outlined = true});
    geometry.shadows = NO_PIXEL;
    return geometry;
}

// Of canvases and the sky: flat colour, pictures from a sheet or alone, and text, in front of the world or
// not.
void AddFlat(std::vector<Batch>& batches, const TextureCache::Specimens& specimens, bool depthTested) {
    Add(batches, {.depthTested = depthTested});
    Add(batches, {.texture = specimens.pictures.front(), .depthTested = depthTested});
    Add(batches,
        {.kind = Batch::Kind::DISTANCE_FIELD, .texture = specimens.field, .depthTested = depthTested});
}

} // namespace

void Rehearsal::Perform(const DrawArea& area) {
    const TextureCache::Specimens specimens = textures.MakeSpecimens();
    const Geometry bodies = Bodies(specimens);
    Geometry geometry = bodies;
    AddFlat(geometry.ordered, specimens, true);
    AddFlat(geometry.ordered, specimens, false);
    for (const GLuint picture : specimens.pictures) {
        Add(geometry.backdrop, {.texture = picture});
    }
    Add(geometry.backdrop, {});
    // The picture that stands in for the backdrop fills the view at this depth: beyond the far plane, where
    // it covers nothing.
    geometry.backdropDepth = 2;
    const DrawList list;
    const ViewSetup setup{.list = list, .area = area};
    DrawStats uncounted;

    // The sky's picture is kept only once the same backdrop comes twice.
    BackdropPicture backdrop;
    backdrop.Update(geometry, setup, Color::BLACK, device, uncounted);
    const GLuint picture = backdrop.Update(geometry, setup, Color::BLACK, device, uncounted);

    Cover cover;
    cover.Add({Vec2(-1), Vec2(1)});
    for (const Cover& above : {Cover(), cover}) {
        device.ClearDepth();
        device.Draw(geometry, setup, uncounted, above);
        device.Draw(geometry, setup, uncounted, above, picture);
    }
    {
        const RenderTarget target(PICTURE_SIZE, Color::CLEAR, RenderTarget::Smoothing::SUPERSAMPLED);
        device.ClearDepth();
        device.Draw(bodies, {.list = list, .area = {.size = target.DrawnSize()}}, uncounted);
    }
    device.ClearDepth();
}

} // namespace engine
