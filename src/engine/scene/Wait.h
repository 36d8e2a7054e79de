#pragma once

#include "engine/scene/RoutineHandle.h"

namespace engine {

// What a routine waits for. It is a plain value, so it can be kept, used again and passed on.
struct Wait {
    enum class Kind { NEXT_FRAME, END_OF_FRAME, SECONDS, REAL_SECONDS, ROUTINE };

    Kind kind = Kind::NEXT_FRAME;
    float seconds = 0;
    RoutineHandle routine;
};

inline Wait NextFrame() {
    return {};
}

// After animators and late updates, before layout and drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}

// Game time, which stands still at time scale 0. Never over before the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::SECONDS, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_SECONDS, seconds};
}

} // namespace engine
