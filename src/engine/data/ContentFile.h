#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Data.h"

namespace engine {

// A parsed content file, parted into what it offers to others (templates, constants) and its own body.
struct ContentFile {
    ContentFile(std::string name, const Data& document);

    std::string name;
    std::vector<const ContentFile*> imports;
    Data templates;
    Data constants;
    Data body;
    mutable std::optional<Data> expandedBody;
};

} // namespace engine
