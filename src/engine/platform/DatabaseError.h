#pragma once

#include <stdexcept>

namespace engine {

// A failed database operation: either the file is damaged, or the disk is at fault and may recover.
class DatabaseError : public std::runtime_error {
public:
    enum class Cause { DAMAGE, NO_ROOM, DISK };

    DatabaseError(const std::string& message, Cause cause) : std::runtime_error(message), cause(cause) {}

    Cause GetCause() const { return cause; }
    bool IsDamage() const { return cause == Cause::DAMAGE; }

private:
    Cause cause;
};

} // namespace engine
