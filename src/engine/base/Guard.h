#pragma once

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"

namespace engine {

// Runs game code on the engine's behalf. A bug in one component costs that one call, not the player's
// fight: it is logged as a fault, with the text that `describe` returns.
template <class Work, class Describe>
void Guard(Work&& work, Describe&& describe) {
    try {
        work();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", describe(), error.what());
    }
}

} // namespace engine
