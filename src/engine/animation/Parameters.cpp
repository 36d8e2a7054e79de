/*
 * Keeps named values in a list where the position serves as the id. Declare only appends and
 * nothing is removed, so an id stays good as the list grows. All kinds store their value as an
 * integer and differ by their tag.
 */
#include "engine/animation/Parameters.h"

#include <fmt/format.h>

#include "engine/base/FatalError.h"
#include "engine/data/Fields.h"
#include "engine/data/Words.h"

namespace engine {

void Parameters::Declare(const Data& declaration) {
    const std::vector<Data> words = Words(declaration);
    if (words.empty() || words.size() > 2 || Find(words[0].Text())) {
        declaration.Fail("a parameter is a new name, followed by 'bool' or 'int' unless it is a trigger");
    }
    all.push_back({words[0].Text(), words.size() > 1 ? Fields::Read<Kind>(words[1]) : Kind::TRIGGER});
}

std::optional<int> Parameters::Find(std::string_view name) const {
    const auto found = std::ranges::find(all, name, &Parameter::name);
    return found == all.end() ? std::nullopt : std::optional(static_cast<int>(found - all.begin()));
}

void Parameters::Set(int id, Kind kind, int value) {
    // The range is tested first, since all[id] does no check of its own. The kind must match
    // exactly, so a bool cannot be set as an int.
    if (id < 0 || id >= Count() || all[id].kind != kind) {
        throw FatalError(fmt::format("the animator has no {} parameter at position {}", EnumName(kind), id));
    }
    all[id].value = value;
}

void Parameters::ClearTriggers() {
    for (Parameter& parameter : all) {
        if (parameter.kind == Kind::TRIGGER) {
            parameter.value = 0;
        }
    }
}

} // namespace engine
