/*
 * Opens a native slot by finding its anchor in the scene and handing that node to the ad manager,
 * and closes it by name through AD. The per-run flags note what was asked for, not what is on
 * screen, since an ad appears only once it is ready. Panels read these flags to put back what they
 * changed.
 */
#include "game/publishing/ads/NativeAds.h"

#include "game/publishing/GameCtrl.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdAnchors.h"
#include "game/publishing/sdk/ads/ADManager.h"

namespace game::NX {
namespace {

constexpr const char* HUTUI = "mini_video";
constexpr const char* LOAD_MSG = "load_msg";

PerRun<bool> hutuiOpened;
PerRun<int> hutuiDeepWillRestore;
PerRun<bool> loadMsgOpened;
// Keeps its last value after a close, so it tells where the block stands only while loadMsgOpened
// is true.
PerRun<bool> showingH;

template <class Anchor>
Node* FindAnchor() {
    // Null when the scene holds no such anchor, which both callers test for.
    const Anchor* anchor = Scene::Find<Anchor>();
    return anchor ? &anchor->Owner() : nullptr;
}

void OpenWhenReady(Node& rect, const std::string& adName) {
    if (const Ref<Zq::ADManager> manager = Zq::ADManager::Instance()) {
        manager->OpenYsAdWhenReady(&rect, adName);
    }
}

template <class Anchor>
void ShowLoadMsgAt(bool high) {
    if (GameTest::skipLoadmsg) {
        return;
    }
    if (Node* anchor = FindAnchor<Anchor>()) {
        NativeAds::OpenLoadMsgRect(*anchor);
        loadMsgOpened = true;
        showingH = high;
    }
}

} // namespace

void NativeAds::ShowHutui() {
    Log::Info("GameTest.OpenHutui=>{}", *GameCtrl::OpenHutui);
    if (!GameCtrl::OpenHutui) {
        return;
    }
    Log::Info("=========> ShowHutui        deepWillRestore:{}", *hutuiDeepWillRestore);
    if (hutuiDeepWillRestore > 0) {
        return;
    }
    if (Node* anchor = FindAnchor<AdHutui>()) {
        OpenHutuiRect(*anchor);
    } else {
        // With no anchor to draw over, the strip is closed. The counter is already 0 here, so
        // passing false does not change it.
        HideHutui(false);
    }
}

void NativeAds::HideHutui(bool willRestore) {
    if (GameCtrl::OpenHutui) {
        Log::Info("=========> HideHutui        willRestore:{} deepWillRestore:{}", willRestore,
                  *hutuiDeepWillRestore);
        // Two calls with true take the counter from 0 to 2, and ShowHutui stays blocked; a single
        // call with false returns it to 0, whatever it had reached.
        hutuiDeepWillRestore = willRestore ? hutuiDeepWillRestore + 1 : 0;
        CloseHutui();
    }
}

// Leaves hutuiDeepWillRestore alone, so a plain close neither blocks a later ShowHutui nor
// unblocks one.
void NativeAds::CloseHutui() {
    if (GameCtrl::OpenHutui) {
        hutuiOpened = false;
        Log::Info("=========> AD CloseHutui");
        AD::CloseAD(HUTUI);
    }
}

void NativeAds::OpenHutuiRect(Node& rect) {
    Log::Info("OpenHutuiRect");
    hutuiOpened = true;
    OpenWhenReady(rect, HUTUI);
}

bool NativeAds::isHutuiOpened() {
    return hutuiOpened;
}

void NativeAds::ShowLoadMsgH() {
    ShowLoadMsgAt<AdLoadMsgH>(true);
}

void NativeAds::ShowLoadMsgL() {
    ShowLoadMsgAt<AdLoadMsgL>(false);
}

void NativeAds::CloseLoadMsg() {
    if (!GameTest::skipLoadmsg) {
        Log::Info("=========> AD CloseLoadMsg");
        AD::CloseAD(LOAD_MSG);
        loadMsgOpened = false;
    }
}

void NativeAds::OpenLoadMsgRect(Node& rect) {
    Log::Info("打开loadmsg====》{}", *GameCtrl::CanShowLoadMsg);
    if (GameCtrl::CanShowLoadMsg && !GameTest::skipLoadmsg) {
        OpenWhenReady(rect, LOAD_MSG);
    }
}

bool NativeAds::isLoadMsgOpened() {
    return loadMsgOpened;
}

bool NativeAds::isShowingH() {
    return showingH;
}

} // namespace game::NX
