/*
 * Finds a bone by name or appends it, so an index never changes and the first source is the one
 * kept.
 */
#include "engine/animation/BoneTable.h"

#include <algorithm>

namespace engine {

int BoneTable::Add(const std::string& name, const Data& source) {
    const auto index = std::ranges::find(bones, name, &Bone::name) - bones.begin();
    if (index == std::ssize(bones)) {
        bones.push_back({name, source});
    }
    return static_cast<int>(index);
}

} // namespace engine
