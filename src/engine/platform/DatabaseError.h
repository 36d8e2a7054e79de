#pragma once

#include <stdexcept>

namespace engine {

// A failed database operation: either the file is damaged, or the disk is at fault and may recover.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damage) : std::runtime_error(message), damage(damage) {}

    bool IsDamage() const { return damage; }

private:
    bool damage;
};

} // namespace engine
