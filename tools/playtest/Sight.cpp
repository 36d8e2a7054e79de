#include "playtest/Sight.h"

#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHit.h"
#include "engine/ui/Projection.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "playtest/PlaytestError.h"

namespace tools {
namespace {

using namespace engine;

constexpr float LEAST_TEXT_ALPHA = 0.05f;
constexpr float LEAST_COVER_ALPHA = 0.3f;
// The boxes of two texts may share this much of the lesser height before their letters touch.
constexpr float TOLERATED_OVERLAP = 0.2f;

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

bool IsAtPath(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (IsAtPath(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

// What stands for a node when it is looked for or pressed.
Rect RectOf(const Node& node) {
    if (const auto* area = node.Get<InputArea>(); area && node.LocalRect().IsEmpty()) {
        return area->Box();
    }
    if (const auto* text = node.Get<Text>(); text && !node.Get<PointerHandler>()) {
        return text->Extent();
    }
    return node.LocalRect().IsEmpty() ? Rect{Vec2(-0.5f), Vec2(0.5f)} : node.LocalRect();
}

// The first button below a node that only groups others.
const Node& PressedPartOf(const Node& node) {
    const bool onlyGroups =
        !node.Get<PointerHandler>() && !node.Get<InputArea>() && node.LocalRect().IsEmpty();
    for (Node* child : node.Children()) {
        const auto* button = onlyGroups && child->IsActive() ? child->GetInChildren<Button>() : nullptr;
        if (button) {
            return button->Owner();
        }
    }
    return node;
}

bool IsBehindModalCanvas(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    const std::vector<Canvas*> reachable = Canvas::Reachable();
    return Scene::IsSuspended(node) || (canvas && std::ranges::find(reachable, canvas) == reachable.end());
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).Size();
    return std::min(shared.x, shared.y) > TOLERATED_OVERLAP * std::min(a.Size().y, b.Size().y);
}

} // namespace

bool Sight::Standing::IsOver(const Standing& other) const {
    return std::tie(canvasOrder, layer, index) > std::tie(other.canvasOrder, other.layer, other.index);
}

Sight::Sight() {
    Survey(Scene::Root(), std::nullopt);
    for (const Node* node : nodes) {
        if (const auto* text = node->Get<Text>(); text && text->IsLive()) {
            NoteLabel(*text);
        }
    }
}

void Sight::Survey(const Node& node, std::optional<Standing> inherited) {
    if (const auto* canvas = node.Get<Canvas>(); canvas && canvas->IsLive()) {
        inherited = Standing{.canvasOrder = canvas->Order(), .window = WholeScreen()};
    }
    nodes.push_back(&node);
    if (inherited) {
        standings[&node] = {inherited->canvasOrder, node.Layer(), nodes.size(), inherited->window};
        if (const auto* mask = node.Get<Mask>(); mask && mask->IsLive()) {
            const auto [low, high] = mask->WorldWindow();
            const Rect window{CanvasWorldToScreen(Vec3(low, 0)), CanvasWorldToScreen(Vec3(high, 0))};
            inherited->window = inherited->window.Intersection(window);
        }
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) {
            Survey(*child, inherited);
        }
    }
}

void Sight::NoteLabel(const Text& text) {
    if (text.Alpha() >= LEAST_TEXT_ALPHA && !text.GetText().empty() && Sees(text.Owner(), text.Extent())) {
        labels.push_back({&text, text.ShownText(), OnScreen(text.Owner(), text.Extent()).value()});
    }
}

std::vector<std::string> Sight::Texts() const {
    std::vector<std::string> texts;
    std::ranges::transform(labels, std::back_inserter(texts), &Label::words);
    return texts;
}

std::vector<Sight::Pressable> Sight::Pressables() const {
    std::vector<Pressable> pressables;
    for (const Node* node : nodes) {
        const auto* button = node->Get<Button>();
        const auto* field = node->Get<TextField>();
        if ((button && button->IsLive() && button->IsInteractable()) || (field && field->IsLive())) {
            if (const std::optional<Vec2> point = TryReach(*node)) {
                pressables.push_back({node, *point});
            }
        }
    }
    return pressables;
}

std::vector<std::string> Sight::Misfits() const {
    std::vector<std::string> lines;
    for (const Label& label : labels) {
        const Node& node = label.text->Owner();
        const auto report = [&](std::string_view fault) {
            lines.push_back(fmt::format("'{}' ({}) {}", label.words, node.Path(), fault));
        };
        if (!label.text->Fits()) {
            report("leaves its box");
        }
        if (!standings.contains(&node)) {
            continue;
        }
        if (label.box.min.x <= 0 || label.box.max.x >= Screen::Width()) {
            report("is cut by the side of the screen");
        }
        for (const Label& other : std::span(labels.data(), &label)) {
            // Equal words on top of each other are a text and its shadow.
            if (standings.contains(&other.text->Owner()) && other.words != label.words &&
                Overlap(label.box, other.box)) {
                report(fmt::format("overlaps '{}'", other.words));
            }
        }
    }
    return lines;
}

std::vector<const Node*> Sight::Find(std::string_view target) const {
    std::vector<const Node*> found;
    std::ranges::copy_if(nodes, std::back_inserter(found), [&](const Node* node) {
        const auto* text = node->Get<Text>();
        return IsAtPath(*node, target) ||
               (text && text->IsLive() && text->Alpha() >= LEAST_TEXT_ALPHA && text->ShownText() == target);
    });
    return found;
}

// Outside a canvas only a text has a known size, so any other node there counts while it is active.
bool Sight::Sees(const Node& node) const {
    return (!standings.contains(&node) && !node.Get<Text>()) || Sees(node, RectOf(node));
}

bool Sight::Sees(const Node& node, const Rect& rect) const {
    return std::ranges::any_of(Samples(node, rect), [&](Vec2 point) {
        const Node* cover = CoverAt(node, point);
        return !cover || !HidesAt(*cover, node, point);
    });
}

// A cover without a picture of its own, such as a scroll view, still hides the node where a picture above
// the node lies under it: its panel, or the backdrop beside it.
bool Sight::HidesAt(const Node& cover, const Node& node, Vec2 point) const {
    const auto hidden = standings.find(&node);
    const auto paints = [&](const Node& part) {
        const auto* image = part.Get<Image>();
        const auto standing = standings.find(&part);
        return image && image->IsLive() && image->Alpha() >= LEAST_COVER_ALPHA &&
               standing != standings.end() &&
               (hidden == standings.end() || standing->second.IsOver(hidden->second)) &&
               ScreenBounds(part, part.LocalRect()).Contains(point);
    };
    if (paints(cover) || hidden == standings.end()) {
        return paints(cover);
    }
    for (const Node* above = &cover; above && standings.contains(above); above = above->Parent()) {
        if (paints(*above) || std::ranges::any_of(above->Children(), [&](const Node* part) {
                return part->IsActive() && paints(*part);
            })) {
            return true;
        }
    }
    return false;
}

Vec2 Sight::Reach(const Node& node) const {
    const Node& part = PressedPartOf(node);
    if (const std::optional<Vec2> point = TryReach(part)) {
        return *point;
    }
    const std::vector<Vec2> samples = Samples(part, RectOf(part));
    if (samples.empty()) {
        throw PlaytestError(fmt::format("{} is off the screen, masked or scaled to nothing", part.Path()));
    }
    const Node* cover = PointerHit::At(samples.front()).element;
    throw PlaytestError(
        fmt::format("{} is covered by {}", part.Path(), cover ? cover->Path() : "something modal"));
}

std::optional<Vec2> Sight::TryReach(const Node& node) const {
    if (IsBehindModalCanvas(node)) {
        return std::nullopt;
    }
    const auto* handler = node.Get<PointerHandler>();
    const bool isButton = handler && handler->IsLive() && (node.Get<Button>() || node.Get<TextField>());
    for (const Vec2& point : Samples(node, RectOf(node))) {
        if (isButton ? PointerHit::At(point).handler == handler : !CoverAt(node, point)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Rect> Sight::OnScreen(const Node& node, const Rect& rect) const {
    Rect box;
    if (const auto standing = standings.find(&node); standing != standings.end()) {
        box = ScreenBounds(node, rect).Intersection(standing->second.window);
    } else if (const Camera* camera = Camera::Main()) {
        const Vec3 first = camera->WorldToScreen(node.ToWorld(Vec3(rect.min, 0)));
        const Vec3 second = camera->WorldToScreen(node.ToWorld(Vec3(rect.max, 0)));
        if (first.z > 0 && second.z > 0) {
            box = WholeScreen().Intersection({glm::min(first, second), glm::max(first, second)});
        }
    }
    return box.IsEmpty() ? std::nullopt : std::optional(box);
}

// The middle of what is on the screen first, then points nearer to its edges.
std::vector<Vec2> Sight::Samples(const Node& node, const Rect& rect) const {
    constexpr float SHARES[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    std::vector<Vec2> points;
    if (const std::optional<Rect> box = OnScreen(node, rect)) {
        for (const float y : SHARES) {
            for (const float x : SHARES) {
                points.push_back(box->PointAt({x, y}));
            }
        }
    }
    return points;
}

// The element that takes presses at that point, if it is drawn over the node and is no part of it.
const Node* Sight::CoverAt(const Node& node, Vec2 point) const {
    const Node* element = PointerHit::At(point).element;
    if (!element || element->IsInside(node)) {
        return nullptr;
    }
    const auto standing = standings.find(&node);
    return standing == standings.end() || standings.at(element).IsOver(standing->second) ? element : nullptr;
}

} // namespace tools
