#include "engine/base/PerRun.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void AtEndOfRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void EndRun() {
    // By index: a destructor may reach a function-local PerRun for the first time, which registers it.
    for (size_t i = 0; i < Resets().size(); ++i) {
        const auto reset = Resets()[i];
        reset();
    }
}

} // namespace engine
