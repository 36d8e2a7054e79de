#pragma once

#include <string>

#include "game/core/MyList.h"

namespace game {

// The nicknames of the league's and the tournament's rivals. A user shuffles the list, then takes names
// from the front, so that two boards built one after the other show different rivals.
class FakeNames {
public:
    // Reads the names from pvp/nicknames; later calls do nothing.
    static void Init();

    static inline PerRun<MyList<std::string>> nicknames;
};

} // namespace game
