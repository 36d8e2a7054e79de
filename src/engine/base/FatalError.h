#pragma once

#include <stdexcept>

namespace engine {

// Something the game cannot go on without, such as a broken content file. Its message is the one line
// that the player reads, so it says what to do. Any other exception is logged as a fault and survived.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
