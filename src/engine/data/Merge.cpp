/*
 * Lays one map of data over another, and applies changes to nodes that a path finds further down a
 * tree. The inputs stay as they are: each step builds a new map or list, so a change deep down
 * rebuilds the parents above it as the recursion returns. Override hands back the rebuilt node, or
 * nothing when no node matches, which OverrideDescendants reports as an error.
 */
#include "engine/data/Merge.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

Data Join(const Data& first, const Data& second) {
    std::vector<Data> items(first.Items().begin(), first.Items().end());
    items.insert(items.end(), second.Items().begin(), second.Items().end());
    return Data::MakeList(std::move(items), second.GetPlace());
}

// The key must already be in the map, for the result of find is used as it is. Both callers have
// looked it up just before.
Data WithValue(const Data& map, std::string_view key, Data value) {
    std::vector<Data::Entry> entries(map.Entries().begin(), map.Entries().end());
    std::ranges::find(entries, key, &Data::Entry::key)->value = std::move(value);
    return Data::MakeMap(std::move(entries), map.GetPlace());
}

Data WithChild(const Data& node, size_t index, Data child) {
    const Data& children = *node.Find("children");
    std::vector<Data> items(children.Items().begin(), children.Items().end());
    items[index] = std::move(child);
    return WithValue(node, "children", Data::MakeList(std::move(items), children.GetPlace()));
}

// Changes the first match of `path`, looking at a node's children before their descendants.
std::optional<Data> Override(const Data& node, std::string_view path, const Data& changes) {
    // The children that only one side of a mirrored pair has.
    for (const char* side : {"R", "L"}) {
        const Data* own = node.Find(side);
        if (const auto changed = own ? Override(*own, path, changes) : std::nullopt) {
            return WithValue(node, side, *changed);
        }
    }
    const Data* children = node.Find("children");
    if (!children) {
        return std::nullopt;
    }
    // For "a/b" the child must be called "a", and "b" is then looked for below it. Without a
    // slash, substr takes the whole path.
    const size_t slash = path.find('/');
    const std::span<const Data> items = children->Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Data* name = items[i].Find("name");
        if (!name || name->Text() != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return WithChild(node, i, Merge(items[i], changes));
        }
        // A child with the right name may lack the rest of the path. The loop then goes on, so
        // that a later child of the same name gets its turn.
        if (const auto changed = Override(items[i], path.substr(slash + 1), changes)) {
            return WithChild(node, i, *changed);
        }
    }
    // The whole path is tried again below each child, so "a/b" may begin at any depth, not just
    // right under `node`.
    for (size_t i = 0; i < items.size(); ++i) {
        if (const auto changed = Override(items[i], path, changes)) {
            return WithChild(node, i, *changed);
        }
    }
    return std::nullopt;
}

} // namespace

Data Merge(const Data& base, const Data& changes) {
    if (!base.IsMap() || !changes.IsMap()) {
        return changes;
    }
    std::vector<Data::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const auto& [key, value] : changes.Entries()) {
        const auto existing = std::ranges::find(entries, key, &Data::Entry::key);
        if (existing == entries.end()) {
            // A new key is added with its value as it stands, even if that is nothing; removal
            // needs a key that `base` has.
            entries.push_back({key, value});
        } else if (value.IsNothing()) {
            entries.erase(existing);
        } else {
            existing->value =
                key == "children" ? Join(existing->value, value) : Merge(existing->value, value);
        }
    }
    return Data::MakeMap(std::move(entries), changes.GetPlace());
}

Data OverrideDescendants(const Data& node, const Data& overrides) {
    Data result = node;
    for (const auto& [path, changes] : overrides.Entries()) {
        // Works on the result so far, so a later override can reach children that an earlier one
        // added.
        const std::optional<Data> changed = Override(result, path, changes);
        if (!changed) {
            changes.Fail(fmt::format("there is no '{}' to override", path));
        }
        result = *changed;
    }
    return result;
}

} // namespace engine
