#pragma once

// Only for the few files that include <nlohmann/json.hpp> anyway, for it costs seconds to compile.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

// Deeper than any text that the game exchanges nests, and shallow enough for the recursive copies,
// comparisons and printing of a tree to fit the stack.
constexpr int JSON_MOST_DEPTH = 100;

// A tree of `text`, or a discarded one if it is not JSON or nests deeper than JSON_MOST_DEPTH. What lies
// too deep is never built, so the parse itself stays flat.
template <class Tree>
Tree ParseJson(std::string_view text) {
    bool tooDeep = false;
    Tree tree = Tree::parse(
        text,
        [&tooDeep](int depth, typename Tree::parse_event_t, Tree&) {
            // The outermost value lies at depth 0.
            tooDeep = tooDeep || depth >= JSON_MOST_DEPTH;
            return !tooDeep;
        },
        false);
    if (tooDeep) {
        Log::Warning("A JSON text nests deeper than {} levels, and is read as none", JSON_MOST_DEPTH);
        return Tree(Tree::value_t::discarded);
    }
    return tree;
}

} // namespace engine
