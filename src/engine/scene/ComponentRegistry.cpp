/*
 * Maps the names that content uses to component types.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/FatalError.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<std::map<std::string, ComponentRegistry::Entry, std::less<>>> entries;

} // namespace

void ComponentRegistry::Add(std::string_view key, Entry entry) {
    // An existing key keeps its first entry, so adding the same type again is harmless, and only a
    // different type under that key throws.
    if (entries->emplace(key, entry).first->second.type != entry.type) {
        throw FatalError(fmt::format("two components are registered as '{}'", key));
    }
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view key) {
    const auto found = entries->find(key);
    return found == entries->end() ? nullptr : &found->second;
}

} // namespace engine
