#pragma once

#include <functional>
#include <string_view>

#include "engine/data/Data.h"

namespace engine {

// Evaluates arithmetic such as "-$side * (0.8 + sin($i * 30))". It knows + - * / %, brackets, and the
// functions sin and cos (of degrees), abs, floor, sqrt, and noise (a fixed value in 0..1 for each
// argument). Errors are reported at `source`.
double EvaluateFormula(std::string_view formula, const Data& source,
                       const std::function<double(std::string_view)>& valueOfName);

// The length of the parameter or constant name with which `text` begins.
size_t NameLength(std::string_view text);

} // namespace engine
