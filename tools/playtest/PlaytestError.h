#pragma once

#include <stdexcept>

namespace tools {

// The game did not do what a script or a test expected of it, or logged a fault.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tools
