#pragma once

#include "game/Prelude.h"

namespace game::NX {

// The switches for testing and for the stores' reviews. The boot turns them on from the configuration file.
class GameTest {
public:
    // Test mode, which a development run always has.
    static bool isEnabled();
    static void SetEnabled(bool on) { enabled = on; }
    static void CheckTestProjectId(std::string_view pid);

    // False while the publisher has the video icons hidden for a store's review.
    static bool IsVideoIconShow();

    // Shows or hides a node that may be absent. It goes by what can be seen, so a node under a hidden parent
    // is not switched off.
    static void MySetActive(Node* go, bool vis);

    // Deletes all that is saved, and ends the program.
    static void ResetGameData();

    static inline PerRun<bool> isSkipVideoAd;
    static inline PerRun<bool> isSkipPlaqueAd;
    static inline PerRun<bool> skipBanner;
    static inline PerRun<bool> skipLoadmsg;
    static inline PerRun<bool> useAdDebug;
    static inline PerRun<bool> debugNoAd;
    static inline PerRun<bool> debugPlayAgain;

private:
    static inline PerRun<bool> enabled;
};

} // namespace game::NX
