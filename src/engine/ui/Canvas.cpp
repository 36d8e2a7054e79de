#include "engine/ui/Canvas.h"

#include <chrono>

#include "engine/base/PerRun.h"
#include "engine/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr int FIRST_CAMERA_ORDER = 1000;
// How long a frame may spend on the glyphs of texts that it does not show.
constexpr std::chrono::steady_clock::duration GLYPH_SHARE = std::chrono::milliseconds(2);
// How far the camera sees before and behind the canvas, in world units.
constexpr float DEPTH = 50;

// From the topmost down.
PerRun<std::vector<Canvas*>> liveCanvases;

} // namespace

Vec2 Canvas::Size() {
    return {HEIGHT * Screen::Width() / Screen::Height(), HEIGHT};
}

std::vector<Canvas*> Canvas::Reachable() {
    const auto modal = std::ranges::find(*liveCanvases, true, &Canvas::modal);
    return {liveCanvases->begin(), modal == liveCanvases->end() ? modal : modal + 1};
}

void Canvas::Bind(Fields& fields) {
    fields.Optional("order", order);
    fields.Optional("modal", modal);
    // Already now, so that a branch can be measured before it is first shown.
    CoverScreen();
}

// The first pictures pay for the glyphs of every text in the scene and for the pictures of the canvas,
// hidden or not, so that no screen stalls when it first opens: a few milliseconds' worth in each, and at
// least one text, so as not to hold up the first. What a picture shows it makes at once. A game that is
// never drawn makes none.
void Canvas::Draw(DrawList&) {
    if (!std::exchange(glyphsListed, true)) {
        Renderer::RequestWarmUp(Owner());
        for (Text* text : Scene::Root().GetAllInChildren<Text>(Search::INCLUDE_INACTIVE)) {
            textsToPrepare.emplace_back(text);
        }
    }
    const auto end = std::chrono::steady_clock::now() + GLYPH_SHARE;
    do {
        if (!textsToPrepare.empty()) {
            if (const Text* text = textsToPrepare.back()) {
                text->PrepareGlyphs();
            }
            textsToPrepare.pop_back();
        }
    } while (!textsToPrepare.empty() && std::chrono::steady_clock::now() < end);
}

void Canvas::OnCreate() {
    Font::Standard(); // A missing font is reported at start, not by the first text that is shown.
    CoverScreen();
    camera = &Owner().Add<Camera>();
    camera->SetLens({.orthoHeight = WORLD_HEIGHT, .nearPlane = -DEPTH, .farPlane = DEPTH});
    camera->SetOrder(FIRST_CAMERA_ORDER + order);
}

void Canvas::OnEnable() {
    const auto isBelow = [this](const Canvas* other) { return other->order <= order; };
    liveCanvases->insert(std::ranges::find_if(*liveCanvases, isBelow), this);
}

void Canvas::OnDisable() {
    std::erase(*liveCanvases, this);
}

void Canvas::CoverScreen() {
    Owner().SetSizeDelta(Size());
    Owner().SetLocalScale(WORLD_HEIGHT / HEIGHT);
    Owner().SetPosition(WORLD_CENTER);
}

} // namespace engine
