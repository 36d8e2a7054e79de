#pragma once

#include "game/Prelude.h"

namespace game::NX {

// The two ads that the SDK draws inside the interface, each over its anchor and as soon as it is ready: the
// cross-promotion strip (hutui), and the message block, which has a high and a low anchor.
class NativeAds {
public:
    static void ShowHutui();
    // After a hiding that means to restore it, ShowHutui does nothing until one that does not.
    static void HideHutui(bool willRestore);
    static void CloseHutui();
    static void OpenHutuiRect(Node& rect);
    static bool isHutuiOpened();

    // Without its anchor in the scene, each leaves the block as it was.
    static void ShowLoadMsgH();
    static void ShowLoadMsgL();
    static void CloseLoadMsg();
    static void OpenLoadMsgRect(Node& rect);
    static bool isLoadMsgOpened();
    // Where the block last opened: in the high anchor, or in the low one.
    static bool isShowingH();
};

} // namespace game::NX
