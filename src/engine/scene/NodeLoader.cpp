/*
 * Turns content into a subtree of dormant nodes. Fill reads a node's own keys, passes the others
 * to AddComponents and then recurses into the children. The components' fields pile up in
 * `unbound` meanwhile, and Load binds them once the whole tree stands. An error on the way removes
 * the new subtree and goes on to the caller.
 */
#include "engine/scene/NodeLoader.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/data/Merge.h"
#include "engine/data/Sides.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodePaths.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A point or a span of a rectangle, in fractions: a name, [x, y] or [left, bottom, right, top].
Rect ReadPlace(const Data& data) {
    // Each span is left, bottom, right, top, with 1 at the top. Where both corners agree it is a
    // point; fillTop, {0, 1, 1, 1}, is as wide as the parent but has no height.
    static const std::pair<std::string_view, Vec4> PLACES[] = {
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
        {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},
        {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},
        {"topLeft", {0, 1, 0, 1}},
        {"topRight", {1, 1, 1, 1}},
        {"bottomLeft", {0, 0, 0, 0}},
        {"bottomRight", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},
        {"fillWidth", {0, 0.5f, 1, 0.5f}},
        {"fillHeight", {0.5f, 0, 0.5f, 1}},
        {"fillTop", {0, 1, 1, 1}},
        {"fillBottom", {0, 0, 1, 0}},
        {"fillLeft", {0, 0, 0, 1}},
        {"fillRight", {1, 0, 1, 1}},
    };
    if (data.IsList()) {
        // Two numbers are a point and serve as both corners: [0.25, 1] becomes the span {0.25, 1,
        // 0.25, 1}.
        const Vec4 span = data.Items().size() == 2 ? Vec4(Fields::Read<Vec2>(data), Fields::Read<Vec2>(data))
                                                   : Fields::Read<Vec4>(data);
        return {{span.x, span.y}, {span.z, span.w}};
    }
    for (const auto& [name, span] : PLACES) {
        if (name == data.Text()) {
            return {{span.x, span.y}, {span.z, span.w}};
        }
    }
    data.Fail(fmt::format("'{}' is no place of a rectangle, such as top, bottomLeft or fill", data.Text()));
}

Vec3 ReadScale(const Data& value) {
    // A scale of two numbers leaves depth alone: [2, 3] becomes (2, 3, 1).
    const bool isFlat = value.IsList() && value.Items().size() == 2;
    return isFlat ? Vec3(Fields::Read<Vec2>(value), 1) : Fields::Read<Vec3>(value);
}

// Another place, size or scale for a rectangle from a ratio of width to height on, where a wide screen sets
// side by side what a narrow one stacks. The screen's size is fixed before anything is built, so the node has
// it from the start, before anything can read where it is.
struct WidePlace {
    float from = 0;
    std::optional<Vec3> at;
    std::optional<Vec2> size;
    // Kept unread so that ReadScale can accept the two-number form here as well.
    std::optional<Data> scale;

    void Bind(Fields& fields) {
        fields.Required("from", from);
        fields.Optional("at", at);
        fields.Optional("size", size);
        fields.Optional("scale", scale);
        fields.Check(from > 0, "'from' is a ratio of width to height, above 0");
    }
};

// Adds the `enabled` key that every component has.
struct ComponentFields {
    Component& component;

    void Bind(Fields& fields) {
        bool enabled = true;
        // Without the key SetEnabled is not called, so the component keeps the state it was
        // created with.
        if (fields.Optional("enabled", enabled)) {
            component.SetEnabled(enabled);
        }
        component.Bind(fields);
    }
};

} // namespace

Node& NodeLoader::Load(const Data& data, Node& parent, bool isSelfContained) {
    Node& root = parent.AddDormantChild("");
    try {
        // Every node exists before any field is read, so that references may lead forward.
        NodeLoader loader;
        loader.Fill(root, data);
        for (const auto& [component, fields] : loader.unbound) {
            // Names are looked up from the component's own node, climbing as far as the new root
            // or the scene's.
            const NodePaths paths(component->Owner(), isSelfContained ? root : Scene::Root());
            ComponentFields record{*component};
            Fields::Read(fields, record, &paths);
        }
    } catch (...) {
        // Takes the half-built subtree out of `parent` before the caller sees the error.
        root.DestroyNow();
        throw;
    }
    return root;
}

void NodeLoader::Fill(Node& node, const Data& data) {
    std::vector<Data::Entry> components;
    std::span<const Data> children;
    std::optional<WidePlace> wide;
    // Components and children are only collected here and dealt with after the loop, so the order
    // of the keys does not matter to them. Fields are written directly, without InvalidatePose,
    // because a new node's pose starts out stale.
    for (const auto& [key, value] : data.Entries()) {
        if (key == "name") {
            node.name = value.Text();
        } else if (key == "active") {
            node.activeSelf = value.Bool();
        } else if (key == "layer") {
            node.layer = Fields::Read<int>(value);
        } else if (key == "at") {
            node.offset = Fields::Read<Vec3>(value);
        } else if (key == "turn") {
            // A single number turns about z: 90 becomes (0, 0, 90).
            node.SetLocalAngles(value.IsText() ? Vec3(0, 0, value.Number()) : Fields::Read<Vec3>(value));
        } else if (key == "scale") {
            node.scale = ReadScale(value);
        } else if (key == "size") {
            node.sizeDelta = Fields::Read<Vec2>(value);
        } else if (key == "anchor") {
            node.anchors = ReadPlace(value);
        } else if (key == "pivot") {
            node.pivot = ReadPlace(value).Center();
        } else if (key == "children") {
            children = value.Items();
        } else if (key == "wide") {
            wide = Fields::Read<WidePlace>(value);
        } else {
            components.push_back({key, value});
        }
    }
    // Comes after the loop, so it wins over the plain keys wherever it is written; what it leaves
    // out keeps its plain value. With `from` at 1.5, a screen of 1920 by 1080, about 1.78, takes
    // it and one of 1024 by 768, about 1.33, does not.
    if (wide && Screen::Ratio() >= wide->from) {
        node.offset = wide->at.value_or(node.offset);
        node.sizeDelta = wide->size.value_or(node.sizeDelta);
        node.scale = wide->scale ? ReadScale(*wide->scale) : node.scale;
    }
    AddComponents(node, components);
    // A child takes its layer from this node when it is added, so the `layer` key must have been
    // read by now. One entry may yield several nodes, one for each side.
    for (const Data& child : children) {
        for (const Data& side : SidesOf(child)) {
            Fill(node.AddDormantChild(""), side);
        }
    }
}

void NodeLoader::AddComponents(Node& node, const std::vector<Data::Entry>& entries) {
    // Shorthand keys and the component's own key may all describe one component.
    std::vector<std::pair<const ComponentType*, Data>> described;
    for (const Data::Entry& entry : entries) {
        const ComponentRegistry::Entry* known = ComponentRegistry::Find(entry.key);
        if (!known) {
            entry.value.Fail(fmt::format("unknown key or component '{}'", entry.key));
        }
        // A shorthand key is itself a field of its component, so the entry is wrapped whole: key:
        // value becomes {key: value}.
        const Data fields = known->isShorthand ? Data::MakeMap({entry}, entry.value.GetPlace()) : entry.value;
        const auto same =
            std::ranges::find(described, known->type, [](const auto& pair) { return pair.first; });
        // Types keep the order in which they are first mentioned, and a repeat is merged into the
        // first description, so these entries yield one component of a type. A first mention
        // without fields still creates it.
        if (same == described.end()) {
            described.emplace_back(known->type, fields);
        } else if (!fields.IsNothing()) {
            same->second = Merge(same->second, fields);
        }
    }
    for (const auto& [type, fields] : described) {
        unbound.push_back({&node.Add(*type), fields});
    }
}

} // namespace engine
