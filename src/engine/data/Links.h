#pragma once

#include "engine/base/Object.h"
#include "engine/data/Data.h"

namespace engine {

// What a Ref field needs of the scene while it is loaded or cloned.
class Links {
public:
    using Filter = bool (*)(const Object&);

    virtual ~Links() = default;

    // The node at `path`, or the first of its components, that `isWanted`. Fails when there is none.
    virtual Object& Resolve(const Data& path, Filter isWanted, std::string_view typeName) const = 0;

    // The copy of `original` when that is part of what is being cloned, else `original` itself.
    virtual Object* Counterpart(Object* original) const = 0;
};

} // namespace engine
