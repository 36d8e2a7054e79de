#pragma once

#include "engine/platform/Resources.h"
#include "game/Prelude.h"

namespace game {

// The facade of a second publisher's kit. No analytics provider stands behind it, so its events go nowhere.
class PalvexKit {
public:
    enum class LevelEvents { START, FAIL, COMPLETE };

    struct Settings {
        // Null when the game is packaged without them.
        static std::shared_ptr<const Settings> Load() {
            return Resources::Find("PalvexKit/Settings")
                       ? Fields::LoadShared<Settings>("resources/PalvexKit/Settings")
                       : nullptr;
        }

        void Bind(Fields& fields) { fields.Optional("googlePlayLink", googlePlayLink); }

        std::string googlePlayLink;
    };

    static void TrackLevelEvents(LevelEvents /*eventType*/, int /*levelIndex*/) {}
};

} // namespace game
