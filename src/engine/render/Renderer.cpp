#include "engine/render/Renderer.h"

#include <chrono>
#include <deque>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneViews.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/BackdropPicture.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/FrameFence.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {
namespace {

// Lines thinner than this would break up in a small window.
constexpr float MIN_STROKE_SCALE = 0.7f;

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Warming up goes on for at most this long in a frame, and the rest waits for the next, so that a branch
// that is warmed in good time never holds up a frame. What a frame shows is made as it is drawn anyway.
constexpr Clock::duration WARM_UP_SHARE = std::chrono::milliseconds(4);

// A frame is marked once the solid surfaces of its world are sent and again at its end. The driver may
// still be drawing after the last of these marks when the next frame is sent: the shadows, what is
// translucent, the sky and the canvases. What it holds costs memory, and the solids are most of a frame's
// triangles, so those it has drawn by then.
constexpr size_t MARKS_HELD = 1;

// In the data folder, the programs as the driver linked them.
constexpr const char* PROGRAM_FOLDER = "programs";

// Nodes, each of which is warmed on its own and then hands on its children.
PerRun<std::deque<Ref<Node>>> awaitingWarmUp;
// Whether pictures that a warm-up asked for are still being painted elsewhere.
PerRun<bool> stillPainting;

// A branch asked for again is warmed only in its new turn.
void ForgetWarmUp(const Node& branch) {
    std::erase_if(*awaitingWarmUp, [&](const Node* waiting) { return !waiting || waiting == &branch; });
}

// A canvas is lit by daylight whatever the weather.
ViewSetup SetupFor(const DrawList& list, const DrawArea& area) {
    ViewSetup setup{.list = list, .area = area, .strokeScale = std::max(area.PixelScale(), MIN_STROKE_SCALE)};
    if (!list.IsCanvas()) {
        const Atmosphere& atmosphere = Atmosphere::Current();
        setup.lighting = atmosphere.sky ? atmosphere.sky->GetLighting() : Lighting();
        setup.fogColor = atmosphere.fogColor;
        setup.fogDensity = atmosphere.fogDensity;
    }
    return setup;
}

} // namespace

class Renderer::Painter {
public:
    void Draw(const DrawArea& area, Clock::duration warmUpShare, const std::function<void()>& beforeSending) {
        textures.SetScreenScale(area.PixelScale());
        if (!std::exchange(rehearsed, true)) {
            Rehearsal(device, textures).Perform(area);
        }
        const int sizedBefore = device.BufferSizings();
        // What a warm-up makes would pile up on what the driver holds while it draws, and raise the peak.
        if (!awaitingWarmUp->empty()) {
            sentFrames.Wait();
        }
        const SlowestWarmUp slowest = WarmUp(area, warmUpShare);

        stats = {};
        const int madeBefore = textures.PicturesMade();
        BatchSeenViews(area);
        // The driver has drawn most of the frame before while this one was batched, and may go on with the
        // rest while this one is sent.
        sentFrames.WaitUntilAhead(MARKS_HELD);
        if (beforeSending) {
            beforeSending();
        }
        Send(area);
        sentFrames.Set();
        stats.picturesMade = textures.PicturesMade() - madeBefore;
        stats.bufferSizings = device.BufferSizings() - sizedBefore;
        stats.slowestWarmUp = slowest.path;
        stats.slowestWarmUpMilliseconds = slowest.milliseconds;
    }

    const DrawStats& Stats() const { return stats; }

private:
    void Send(const DrawArea& area) {
        const GLuint backdropPicture = DrawBackdrop();
        device.Clear(area, Atmosphere::Current().fogColor);
        bool first = true;
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            const Geometry& geometry = *layer->geometry;
            if (geometry.lit.empty() && geometry.flat.empty()) {
                continue;
            }
            // A canvas without meshes never looks at the depth, but the cover needs a clean stencil.
            const bool usesDepth = !layer->setup.list.IsCanvas() || !geometry.lit.empty();
            if (std::exchange(first, false) || (usesDepth && !layer->camera->KeepsDepth())) {
                device.ClearDepth();
            }
            device.Draw(geometry, layer->setup, stats, layer->above, backdropPicture,
                        [this] { sentFrames.Set(); });
        }
    }

    // A view that is to be drawn, batched, with what the views over it paint over.
    struct Layer {
        const Camera* camera;
        ViewSetup setup;
        const Geometry* geometry;
        Cover above;
    };

    // From the top down, since what a view shows depends on what lies over it, and only as far as the
    // first that hides all below, as a screen that fills the window hides the world.
    void BatchSeenViews(const DrawArea& area) {
        layers.clear();
        const std::vector<SceneViews::View>& all = views.Collect(area.Aspect());
        Cover above;
        for (auto view = all.rbegin(); view != all.rend() && !above.HidesAll(); ++view) {
            if (batchers.size() == layers.size()) {
                batchers.emplace_back(textures);
            }
            Batcher& batcher = batchers[layers.size()];
            const ViewSetup setup = SetupFor(view->list, area);
            const Geometry& geometry =
                batcher.Build(view->list, setup.ShadowSlope(), setup.StrokePixel(), above);
            layers.push_back({view->camera, setup, &geometry, above});
            above = batcher.Covered().Below();
        }
    }

    // Only the main camera's view has a sky, so one picture serves.
    GLuint DrawBackdrop() {
        const auto withBackdrop = std::ranges::find_if(
            layers, [](const Layer& layer) { return !layer.geometry->backdrop.empty(); });
        if (withBackdrop == layers.end()) {
            return 0;
        }
        return backdrop.Update(*withBackdrop->geometry, withBackdrop->setup, Atmosphere::Current().fogColor,
                               device, stats);
    }

    struct SlowestWarmUp {
        std::string path;
        double milliseconds = 0;
    };

    // Depth first, so that one branch is ready before the next is begun. A node whose pictures take longer
    // than the share stays first in line, and the next frame goes on with it.
    SlowestWarmUp WarmUp(const DrawArea& area, Clock::duration share) {
        // The largest share stands for no limit, and would overflow the clock.
        const Clock::time_point start = Clock::now();
        const Clock::time_point end =
            share < Clock::time_point::max() - start ? start + share : Clock::time_point::max();
        textures.LimitWarmUp(end);
        SlowestWarmUp slowest;
        while (!awaitingWarmUp->empty() && Clock::now() < end) {
            Node* node = awaitingWarmUp->front();
            if (!node || node->IsDestroyed()) {
                awaitingWarmUp->pop_front();
                continue;
            }
            const Clock::time_point begun = Clock::now();
            WarmUp(*node, area);
            const Milliseconds taken = Clock::now() - begun;
            if (taken.count() > slowest.milliseconds) {
                slowest = {node->Path(), taken.count()};
            }
            if (textures.IsWarmUpCut()) {
                break;
            }
            awaitingWarmUp->pop_front();
            const std::vector<Node*>& children = node->Children();
            awaitingWarmUp->insert(awaitingWarmUp->begin(), children.begin(), children.end());
        }
        *stillPainting = textures.IsPainting();
        return slowest;
    }

    void WarmUp(Node& node, const DrawArea& area) {
        for (const SceneViews::View& view : views.CollectForWarmUp(node, area.Aspect())) {
            if (!view.list.Items().empty()) {
                device.Draw(warmUpBatcher.WarmUp(view.list), SetupFor(view.list, area), stats);
            }
        }
    }

    // Called while a view is being batched, so it has a batcher of its own.
    Bitmap Photograph(const DrawList& list, Pixels size, float scale) {
        const RenderTarget target(size, Color::CLEAR, RenderTarget::Smoothing::SUPERSAMPLED);
        const float drawnScale =
            scale * static_cast<float>(target.DrawnSize().x) / static_cast<float>(size.x);
        ViewSetup setup{.list = list, .area = {.size = target.DrawnSize()}, .strokeScale = drawnScale};
        setup.lighting.shadow = Color::CLEAR;
        Batcher ownBatcher(textures);
        const Geometry& geometry = ownBatcher.Build(list, Vec2(0), setup.StrokePixel());

        DrawStats uncounted;
        device.ClearDepth();
        device.Draw(geometry, setup, uncounted);
        return target.Read();
    }

    Device device{ProgramStore(Files::DataFolder().empty() ? "" : Files::DataFolder() / PROGRAM_FOLDER)};
    FrameFence sentFrames;
    BackdropPicture backdrop;
    TextureCache textures{std::bind_front(&Painter::Photograph, this)};
    Batcher warmUpBatcher{textures};
    // One for each view that is drawn, whose geometry lasts until all are drawn.
    std::deque<Batcher> batchers;
    std::vector<Layer> layers;
    SceneViews views;
    DrawStats stats;
    bool rehearsed = false;
};

void Renderer::RequestWarmUp(Node& branch) {
    ForgetWarmUp(branch);
    awaitingWarmUp->push_back(&branch);
}

void Renderer::RequestWarmUpFirst(Node& branch) {
    ForgetWarmUp(branch);
    awaitingWarmUp->push_front(&branch);
}

bool Renderer::IsWarmingUp() {
    return !awaitingWarmUp->empty() || *stillPainting;
}

Renderer::Renderer() : painter(std::make_unique<Painter>()) {}

// What it was painting goes with it.
Renderer::~Renderer() {
    *stillPainting = false;
}

// The start waits for the first frame, which makes what it shows as it draws it, so warming up begins with
// the frame after.
void Renderer::Draw(const DrawArea& area, const std::function<void()>& beforeSending) {
    painter->Draw(area, std::exchange(firstFrame, false) ? Clock::duration::zero() : WARM_UP_SHARE,
                  beforeSending);
}

// A picture is looked at closely, so whatever waits to be warmed is warmed first.
Bitmap Renderer::Capture(Pixels size) {
    const RenderTarget target(size, Color::BLACK);
    painter->Draw({.size = size}, Clock::duration::max(), {});
    return target.Read();
}

const DrawStats& Renderer::Stats() const {
    return painter->Stats();
}

} // namespace engine
