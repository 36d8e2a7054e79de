#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Data;
class Fields;

// A slot of the material's palette or, when the name is empty, a colour of its own.
struct Paint {
    std::string name;
    Vec3 color{1};
};

void ReadValue(const Data& data, Paint& paint);

// How the surface of a shape looks. What a shape leaves unsaid it takes from the groups around it.
struct Finish {
    // The copies of a repeat take these in turn.
    std::vector<Paint> paints;
    std::optional<float> glow;
    std::optional<float> shade;
    std::optional<float> mottle;
    std::optional<float> smooth;
    std::optional<bool> ink;

    void Bind(Fields& fields);
    Finish Within(const Finish& outer) const;
};

} // namespace engine
