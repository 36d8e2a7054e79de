#pragma once

#include "engine/platform/NativeValue.h"
#include "game/Prelude.h"

namespace game::NX {

// Statistics events in general: each is logged and handed to the SDK. MyGameTj has this game's own.
class GameTJ {
public:
    static void CustomEvent(const std::string& eventId, const std::string& label = {});
    // `keyValues` holds further keys and values in turn.
    static void CustomEvent(const std::string& eventId, const std::string& key, const std::string& val,
                            const std::vector<std::string>& keyValues = {});
    // Nothing is sent without attributes, or when a key is blank.
    static void CustomEvent(const std::string& eventId, const NativeMap& attributes);

    static void Level_Enter(int id) { Level_Enter(std::to_string(id)); }
    static void Level_Enter(const std::string& levelName);
    static void Level_Fail();
    static void Level_Succ();

private:
    static inline PerRun<std::string> currLevelName;
};

} // namespace game::NX
