#pragma once

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/math/Rect.h"

namespace engine {

// What the game asks of the program that hosts it, and how that program was started.
class Device {
public:
    // Started with --dev: cheat keys work and nothing vibrates.
    static bool IsDevelopment() { return *isDevelopment; }
    static void SetDevelopment(bool on) { isDevelopment = on; }

    // Ends the program after this frame, with the quit notice and a commit of the save.
    static void RequestQuit() { isQuitRequested = true; }
    static bool IsQuitRequested() { return *isQuitRequested; }

    // Typed text only arrives while a field asks for it. Its area, in screen pixels, tells the input
    // method where to put its candidates.
    static void BeginTextEntry(Rect area) { textEntryArea = area; }
    static void EndTextEntry() { textEntryArea->reset(); }
    static const std::optional<Rect>& TextEntryArea() { return *textEntryArea; }

private:
    static inline PerRun<bool> isDevelopment;
    static inline PerRun<bool> isQuitRequested;
    static inline PerRun<std::optional<Rect>> textEntryArea;
};

} // namespace engine
