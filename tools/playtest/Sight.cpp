#include "playtest/Sight.h"

#include <fmt/format.h>

#include "engine/model/MeshData.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHit.h"
#include "engine/ui/Projection.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "playtest/PlaytestError.h"

namespace tools {
namespace {

using namespace engine;

constexpr float LEAST_TEXT_ALPHA = 0.05f;
constexpr float LEAST_COVER_ALPHA = 0.3f;
// A light picture over a text or a model, such as a passing gleam, leaves it readable.
constexpr float LEAST_HIDING_ALPHA = 0.5f;
// The boxes of two texts may share this much of the lesser height before their letters touch.
constexpr float TOLERATED_OVERLAP = 0.2f;
// In canvas units, which are pixels on a screen 1080 high.
constexpr float LEAST_TEXT_SIZE = 18;
constexpr float LEAST_TARGET_SIDE = 56;
constexpr float ROUNDING = 0.5f;
// A text or a target smaller than this is on its way in or out, as a card that pops up.
constexpr float PASSING_TEXT_SIZE = 6;
constexpr float PASSING_TARGET_SIDE = 12;
// A text with more of its sample points than this hidden, but not all, is partly covered.
constexpr int TOLERATED_HIDDEN_SAMPLES = 2;
// A row shows less than this share of its height where it is cut.
constexpr float WHOLE_ROW = 0.9f;
// Shares of a figure's parts, by the area that they take on the screen.
constexpr float TOLERATED_FIGURE_OFF_SCREEN = 0.03f;
constexpr float TOLERATED_FIGURE_HIDDEN = 0.2f;
constexpr float TOLERATED_HEAD_HIDDEN = 0.2f;
constexpr float WHOLLY_HIDDEN = 0.85f;
// A bar is crossed when something takes this share of its area.
constexpr float TOLERATED_BAR_CROSSING = 0.1f;
// A picture this large is a backdrop or a dimmer, which hides nothing in particular.
constexpr float BACKDROP_SHARE = 0.9f;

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

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

float ToCanvasUnits(float pixels) {
    return pixels * Canvas::HEIGHT / Screen::Height();
}

bool IsBackdrop(const Rect& box) {
    return Area(box.Intersection(WholeScreen())) >= BACKDROP_SHARE * Area(WholeScreen());
}

// The kit's bar: a track with a fill.
bool IsBar(const Node& node) {
    const auto* track = node.Get<Image>();
    const Node* fill = node.Find("fill");
    return track && track->IsLive() && fill && fill->IsActive() && fill->Get<Image>();
}

// What goes with a bar: its value, icon and marks, and its fellows in the group that holds it.
bool BelongsToBar(const Node& node, const Node& bar) {
    const Node* group = bar.Parent();
    return node.IsInside(bar) || bar.IsInside(node) ||
           (group && !group->Get<Canvas>() && node.IsInside(*group));
}

// The rows of a list: the cells of its grids and of its columns.
bool IsRow(const Node& node, const Node& list) {
    const Node* parent = node.Parent();
    if (!parent || !parent->IsInside(list) || node.LocalRect().IsEmpty()) {
        return false;
    }
    const auto* column = parent->Get<RowLayout>();
    return parent->Get<GridLayout>() || (column && column->IsVertical());
}

// A part of a figure as the camera sees it: the outline of its turned bounds on the screen, the box around
// that, and how far it is. A long piece held aslant, such as an axe, covers its outline and not its box.
struct SeenPart {
    const Node* node;
    std::vector<Vec2> outline; // Convex, counterclockwise.
    Rect box;
    float depth;
};

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<Vec2> hull(2 * points.size());
    size_t count = 0;
    for (const Vec2& point : points) {
        for (; count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0; --count) {
        }
        hull[count++] = point;
    }
    const size_t lower = count + 1;
    for (size_t i = points.size() - 1; i-- > 0;) {
        for (; count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0; --count) {
        }
        hull[count++] = points[i];
    }
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

float Area(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// What of a convex outline lies inside the rectangle.
std::vector<Vec2> Clipped(std::vector<Vec2> polygon, const Rect& rect) {
    for (int axis = 0; axis < 2; ++axis) {
        for (const bool isMax : {false, true}) {
            const float edge = isMax ? rect.max[axis] : rect.min[axis];
            const auto inside = [&](Vec2 point) { return isMax ? point[axis] <= edge : point[axis] >= edge; };
            std::vector<Vec2> kept;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 a = polygon[i];
                const Vec2 b = polygon[(i + 1) % polygon.size()];
                if (inside(a)) {
                    kept.push_back(a);
                }
                if (inside(a) != inside(b)) {
                    kept.push_back(glm::mix(a, b, (edge - a[axis]) / (b[axis] - a[axis])));
                }
            }
            polygon = std::move(kept);
        }
    }
    return polygon;
}

bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    for (size_t i = 0; i < outline.size(); ++i) {
        if (Cross(outline[i], outline[(i + 1) % outline.size()], point) < 0) {
            return false;
        }
    }
    return !outline.empty();
}

// How much of some parts of a figure the screen leaves out, and the interface or the props hide, by area.
struct Cover {
    float total = 0;
    float offScreen = 0;
    float hidden = 0;
    std::unordered_map<const Node*, float> hiders;

    void Add(const Cover& other) {
        total += other.total;
        offScreen += other.offScreen;
        hidden += other.hidden;
        for (const auto& [hider, share] : other.hiders) {
            hiders[hider] += share;
        }
    }

    const Node* MostHiding() const {
        return std::ranges::max_element(hiders, {}, &std::pair<const Node* const, float>::second)->first;
    }
};

// What hides a part is sought at points spread over what of it is on the screen: a picture of the interface,
// or a prop nearer to the eye.
Cover CoverOf(const SeenPart& part, const std::vector<SeenPart>& props, const auto& interfaceAt) {
    Cover cover;
    cover.total = Area(part.outline);
    const Rect shown = part.box.Intersection(WholeScreen());
    const float shownArea = Area(Clipped(part.outline, WholeScreen()));
    cover.offScreen = cover.total - shownArea;
    if (shown.IsEmpty()) {
        return cover;
    }
    constexpr float SHARES[] = {1 / 14.0f, 3 / 14.0f, 5 / 14.0f, 0.5f, 9 / 14.0f, 11 / 14.0f, 13 / 14.0f};
    std::vector<Vec2> samples;
    for (const float y : SHARES) {
        for (const float x : SHARES) {
            if (const Vec2 point = shown.PointAt({x, y}); Encloses(part.outline, point)) {
                samples.push_back(point);
            }
        }
    }
    for (const Vec2& point : samples) {
        const Node* hider = interfaceAt(point);
        for (const SeenPart& prop : props) {
            if (!hider && prop.depth < part.depth && Encloses(prop.outline, point)) {
                hider = prop.node;
            }
        }
        if (hider) {
            const float share = shownArea / static_cast<float>(samples.size());
            cover.hidden += share;
            cover.hiders[hider] += share;
        }
    }
    return cover;
}

std::vector<SeenPart> SeenParts(Node& figure) {
    std::vector<SeenPart> parts;
    const Camera* camera = Camera::Main();
    if (!camera) {
        return parts;
    }
    for (MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>()) {
        const auto& mesh = renderer->Mesh();
        if (!renderer->IsLive() || !mesh) {
            continue;
        }
        const Bounds& local = mesh->bounds;
        const Mat4 toWorld = renderer->Owner().WorldMatrix();
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        float depth = std::numeric_limits<float>::max();
        std::vector<Vec2> corners;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                             corner & 4 ? local.max.z : local.min.z};
            const Vec3 seen = camera->WorldToScreen(Vec3(toWorld * Vec4(point, 1)));
            box = {glm::min(box.min, Vec2(seen)), glm::max(box.max, Vec2(seen))};
            depth = std::min(depth, seen.z);
            corners.emplace_back(seen);
        }
        if (depth > 0 && !box.IsEmpty()) {
            parts.push_back({&renderer->Owner(), ConvexHull(std::move(corners)), box, depth});
        }
    }
    return parts;
}

} // namespace

bool Sight::Standing::IsOver(const Standing& other) const {
    return std::tie(canvasOrder, layer, index) > std::tie(other.canvasOrder, other.layer, other.index);
}

Sight::Sight(Stage stage) : stage(std::move(stage)) {
    Survey(Scene::Root(), std::nullopt);
    for (const Node* node : nodes) {
        const auto* image = node->Get<Image>();
        const auto standing = standings.find(node);
        if (image && image->IsLive() && !image->IsSoft() && image->Alpha() >= LEAST_HIDING_ALPHA &&
            standing != standings.end()) {
            const Rect box = ScreenBounds(*node, node->LocalRect()).Intersection(standing->second.window);
            if (IsBackdrop(box)) {
                hasBackdrop = true;
            } else if (!box.IsEmpty()) {
                hidingPictures.emplace_back(node, box);
            }
        }
    }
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
        CheckLabel(label, lines);
    }
    CheckBars(lines);
    CheckTargets(lines);
    CheckRows(lines);
    for (const Figure& figure : stage.figures) {
        CheckFigure(figure, lines);
    }
    return lines;
}

void Sight::CheckLabel(const Label& label, std::vector<std::string>& lines) const {
    const Node& node = label.text->Owner();
    const auto report = [&](std::string_view fault) {
        lines.push_back(fmt::format("'{}' ({}) {}", label.words, node.Path(), fault));
    };
    if (!label.text->Fits()) {
        report("leaves its box");
    }
    if (!label.text->IsVerbatim() && label.words.find('_') != std::string::npos) {
        report("holds a stray '_'");
    }
    const Rect extent = label.text->Extent();
    if (const std::optional<Rect> whole = Projected(node, extent); whole && extent.Size().y > 0) {
        const float size = ToCanvasUnits(label.text->LeastLetterSize() * whole->Size().y / extent.Size().y);
        if (size < LEAST_TEXT_SIZE - ROUNDING && size > PASSING_TEXT_SIZE) {
            report(fmt::format("is {:.0f} high, under {:.0f}", size, LEAST_TEXT_SIZE));
        }
    }
    if (!standings.contains(&node)) {
        return;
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
    // In a list that scrolls, a text slides under the list's frame; whether its row is cut is judged below.
    if (node.GetInParents<ScrollView>()) {
        return;
    }
    int hidden = 0;
    const Node* hider = nullptr;
    for (const Vec2& point : Samples(node, extent)) {
        if (const Node* cover = HiderAt(node, point)) {
            ++hidden;
            hider = cover;
        }
    }
    if (hidden > TOLERATED_HIDDEN_SAMPLES && hidden < static_cast<int>(Samples(node, extent).size())) {
        report(fmt::format("is partly covered by {}", hider->Path()));
    }
}

void Sight::CheckBars(std::vector<std::string>& lines) const {
    for (const Node* bar : nodes) {
        if (!IsBar(*bar) || !Sees(*bar)) {
            continue;
        }
        const std::optional<Rect> barBox = OnScreen(*bar, bar->LocalRect());
        if (!barBox) {
            continue;
        }
        for (const Label& label : labels) {
            if (!BelongsToBar(label.text->Owner(), *bar) && Overlap(label.box, *barBox)) {
                lines.push_back(fmt::format("'{}' ({}) lies over the bar {}", label.words,
                                            label.text->Owner().Path(), bar->Path()));
            }
        }
        const auto barStanding = standings.find(bar);
        for (const Node* node : nodes) {
            const auto* image = node->Get<Image>();
            const auto standing = standings.find(node);
            if (!image || !image->IsLive() || image->Alpha() < LEAST_COVER_ALPHA ||
                standing == standings.end() || BelongsToBar(*node, *bar) ||
                (barStanding != standings.end() && !standing->second.IsOver(barStanding->second))) {
                continue;
            }
            const std::optional<Rect> box = OnScreen(*node, node->LocalRect());
            if (box && !IsBackdrop(*box) &&
                Area(box->Intersection(*barBox)) > TOLERATED_BAR_CROSSING * Area(*barBox)) {
                lines.push_back(fmt::format("{} lies over the bar {}", node->Path(), bar->Path()));
            }
        }
    }
}

void Sight::CheckTargets(std::vector<std::string>& lines) const {
    for (const auto& [node, point] : Pressables()) {
        const auto* handler = node->Get<PointerHandler>();
        const Vec2 size = ScreenBounds(*node, handler->PressRect()).Size();
        const float side = ToCanvasUnits(std::min(size.x, size.y));
        if (side < LEAST_TARGET_SIDE - ROUNDING && side > PASSING_TARGET_SIDE) {
            lines.push_back(fmt::format("{} is a touch target of {:.0f} by {:.0f}, under {:.0f}",
                                        node->Path(), ToCanvasUnits(size.x), ToCanvasUnits(size.y),
                                        LEAST_TARGET_SIDE));
        }
    }
}

// A list ends on a whole row: none is cut by the edge of its list or by what lies over it, such as a tab bar.
void Sight::CheckRows(std::vector<std::string>& lines) const {
    for (const Node* list : nodes) {
        const auto* scroller = list->Get<ScrollView>();
        if (!scroller || !scroller->IsLive() || !standings.contains(list) || !Sees(*list)) {
            continue;
        }
        for (const Node* row : nodes) {
            const auto standing = standings.find(row);
            if (standing == standings.end() || !IsRow(*row, *list)) {
                continue;
            }
            const Rect whole = ScreenBounds(*row, row->LocalRect());
            const Rect shown = whole.Intersection(standing->second.window).Intersection(WholeScreen());
            if (shown.IsEmpty() || ToCanvasUnits(shown.Size().y) < 1) {
                continue;
            }
            if (shown.Size().y < WHOLE_ROW * whole.Size().y) {
                lines.push_back(fmt::format("the row {} is cut by the edge of its list", row->Path()));
                continue;
            }
            const Node* middle = HiderAt(*row, whole.Center());
            for (const float y : {0.06f, 0.94f}) {
                const Node* hider = HiderAt(*row, whole.PointAt({0.5f, y}));
                if (!middle && hider && !hider->IsInside(*list)) {
                    lines.push_back(fmt::format("the row {} is cut by {}", row->Path(), hider->Path()));
                    break;
                }
            }
        }
    }
}

// A figure is whole on the screen, not hidden behind the interface or a prop, and clear of the bars.
void Sight::CheckFigure(const Figure& figure, std::vector<std::string>& lines) const {
    if (hasBackdrop) {
        return;
    }
    const std::vector<SeenPart> parts = SeenParts(*figure.node);
    std::vector<SeenPart> props;
    for (Node* prop : stage.props) {
        std::ranges::copy(SeenParts(*prop), std::back_inserter(props));
    }
    // A face is what a player looks for first: a corner of the interface over it shows, though it takes
    // little of the whole.
    const Node* head = figure.node->FindDescendant("head");
    Cover whole;
    Cover face;
    for (const SeenPart& part : parts) {
        const Cover cover =
            CoverOf(part, props, [&](Vec2 point) { return HiderAt(*figure.node, point, true); });
        whole.Add(cover);
        if (head && part.node->IsInside(*head)) {
            face.Add(cover);
        }
    }
    if (whole.total <= 0) {
        return;
    }
    if (whole.offScreen > TOLERATED_FIGURE_OFF_SCREEN * whole.total) {
        lines.push_back(fmt::format("{} ({}) leaves the screen: {:.0f}% of it", figure.name,
                                    figure.node->Path(), 100 * whole.offScreen / whole.total));
    }
    // Wholly hidden, the figure is under a screen of its own, such as a popup without a dimmer, rather than
    // misplaced.
    const bool underAScreen = whole.hidden > WHOLLY_HIDDEN * whole.total;
    if (whole.hidden > TOLERATED_FIGURE_HIDDEN * whole.total && !underAScreen) {
        lines.push_back(fmt::format("{} ({}) is hidden: {:.0f}% of it, most behind {}", figure.name,
                                    figure.node->Path(), 100 * whole.hidden / whole.total,
                                    whole.MostHiding()->Path()));
    } else if (face.hidden > TOLERATED_HEAD_HIDDEN * face.total && !underAScreen) {
        lines.push_back(fmt::format("the head of {} ({}) is hidden: {:.0f}% of it, most behind {}",
                                    figure.name, head->Path(), 100 * face.hidden / face.total,
                                    face.MostHiding()->Path()));
    }
    for (const Node* bar : nodes) {
        if (!IsBar(*bar) || !Sees(*bar) || bar->IsInside(*figure.node)) {
            continue;
        }
        const std::optional<Rect> barBox = OnScreen(*bar, bar->LocalRect());
        const bool crossed =
            barBox && std::ranges::any_of(parts, [&](const SeenPart& part) {
                return Area(Clipped(part.outline, *barBox)) > TOLERATED_BAR_CROSSING * Area(*barBox);
            });
        if (crossed) {
            lines.push_back(
                fmt::format("{} ({}) crosses the bar {}", figure.name, figure.node->Path(), bar->Path()));
        }
    }
}

// A picture of the interface drawn over the node, or over the world when the node is in it, at that point;
// with `panelsOnly`, only a panel, a plate or a button, not a sprite such as a pointing hand. What the node's
// own group draws over it, such as a gleam across its button, is its design. A backdrop hides everything
// alike, so it is taken for a screen that the node is not on.
const Node* Sight::HiderAt(const Node& node, Vec2 point, bool panelsOnly) const {
    const auto hidden = standings.find(&node);
    const Node* group = hidden != standings.end() && node.Parent() ? node.Parent()->Parent() : nullptr;
    if (group && group->Get<Canvas>()) {
        group = nullptr;
    }
    const Node* hider = nullptr;
    for (const auto& [part, box] : hidingPictures) {
        const auto* image = part->Get<Image>();
        if (box.Contains(point) && !part->IsInside(node) && !node.IsInside(*part) &&
            (!panelsOnly || image->Blocks() || image->IsSliced()) &&
            (hidden == standings.end() ||
             (standings.at(part).IsOver(hidden->second) && !(group && part->IsInside(*group))))) {
            hider = part;
        }
    }
    return hider;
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

std::optional<Rect> Sight::Projected(const Node& node, const Rect& rect) const {
    if (standings.contains(&node)) {
        return ScreenBounds(node, rect);
    }
    if (const Camera* camera = Camera::Main()) {
        const Vec3 first = camera->WorldToScreen(node.ToWorld(Vec3(rect.min, 0)));
        const Vec3 second = camera->WorldToScreen(node.ToWorld(Vec3(rect.max, 0)));
        if (first.z > 0 && second.z > 0) {
            return Rect{glm::min(Vec2(first), Vec2(second)), glm::max(Vec2(first), Vec2(second))};
        }
    }
    return std::nullopt;
}

std::optional<Rect> Sight::OnScreen(const Node& node, const Rect& rect) const {
    Rect box;
    if (const std::optional<Rect> whole = Projected(node, rect)) {
        const auto standing = standings.find(&node);
        box = whole->Intersection(standing != standings.end() ? standing->second.window : WholeScreen());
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
