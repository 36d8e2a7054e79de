#pragma once

#include "game/Prelude.h"

namespace game::NX {

// The two ads that the SDK draws inside the interface, each over its anchor and as soon as it is ready: the
// cross-promotion strip (hutui), and the message block, which has a high and a low place.
class NativeAds {
public:
    enum class Place { HIGH, LOW };

    static void ShowHutui();
    // After a hiding that means to restore it, ShowHutui does nothing until one that does not.
    static void HideHutui(bool willRestore);
    static void CloseHutui();
    static void OpenHutuiRect(Node& rect);
    static bool isHutuiOpened();

    static void ShowLoadMsg(Place place);
    static void CloseLoadMsg();
    static void OpenLoadMsgRect(Node& rect);
    // Nothing while the block is closed.
    static std::optional<Place> LoadMsgPlace();
};

} // namespace game::NX
