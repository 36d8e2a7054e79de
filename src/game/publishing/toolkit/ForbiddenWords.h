#pragma once

#include <string>

namespace game::NX {

// Tells names that contain a word of assets/resources/ForbiddenWords.txt, whatever their case and spacing.
class ForbiddenWords {
public:
    // Reads the list, unless it has been read already.
    static void Load();
    static bool isForbidden(const std::string& word);
    static std::string CheckedName(const std::string& name, const std::string& nameWhileForbiden) {
        return isForbidden(name) ? nameWhileForbiden : name;
    }
};

} // namespace game::NX
