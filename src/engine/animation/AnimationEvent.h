#pragma once

#include <string>

namespace engine {

class Data;

// A moment that a clip or a state announces. Content writes it as a name and an optional word: "Sound
// pistol".
struct AnimationEvent {
    std::string name;
    std::string argument;
};

void ReadValue(const Data& data, AnimationEvent& event);

} // namespace engine
