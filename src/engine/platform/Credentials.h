#pragma once

#include <string>
#include <string_view>

namespace engine {

// Secrets by name, such as an access token. They are kept apart from the save, in files that only
// the player's account can read. A run without a data folder keeps none.
class Credentials {
public:
    // Empty if there is none.
    static std::string Read(std::string_view name);
    // Stored at once, whole or not at all; an empty secret removes the record. False on failure.
    static bool Write(std::string_view name, std::string_view secret);
};

} // namespace engine
