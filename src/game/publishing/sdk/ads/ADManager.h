/*
 * Declares the game's access to ads: opening and closing them by position name, asking about them,
 * and hearing what became of them. The plain questions are static and go straight to the bridge,
 * while whatever must remember a handler or a running wait needs the instance. Handlers for a
 * showing are used up by its report, whereas the click and splash handlers stay until replaced.
 */
#pragma once

#include <map>

#include "game/publishing/sdk/AndroidBridge.h"
#include "game/publishing/sdk/MonoSingleton.h"
#include "game/publishing/sdk/ads/ADParam.h"
#include "game/publishing/sdk/ads/NativeRect.h"

namespace game::Zq {

// CoolSplashCallBack translates the SDK's texts into these through a table, so their order here is
// not tied to the wire.
enum class CoolSplash { SHOW, ERROR, CLOSE, LOADING, OPEN_SUCCESS, OPEN_FAIL };

// The game's half of the SDK's advertising. It keeps the handlers that wait for an ad's outcome, calls each
// once when the SDK reports it, and holds the audio meanwhile.
class ADManager : public Extend::MonoSingleton<ADManager> {
public:
    using ADCallback = std::function<void(ADResult, const ADParam&)>;
    using AdStartCallback = std::function<void(bool playEnable, const std::string& adName)>;
    using AdClickCallback = std::function<void(std::string_view adName)>;
    using CoolSplashDelegate = std::function<void(CoolSplash, const std::string& info)>;

    // This position is exempt from the readiness check in OpenAd and is also the one whose height
    // GetBannerHeight asks for.
    static constexpr const char* BANNER = "banner";

    // A position that is not ready is answered at once.
    void OpenAd(const std::string& adName, ADCallback callBackFun = {}, AdStartCallback adStartFun = {});
    void CloseAd(const std::string& adName);

    // Both overloads share one wait per position, so a request by node also blocks a later one by
    // pixels while it is pending.
    void OpenYsAdWhenReady(const Ref<Node>& rect, const std::string& positionName);
    void OpenYsAdWhenReady(NativeRect pixels, const std::string& positionName);
    static void OpenYsAd(const NativeRect& pixels, const std::string& adName);
    // Differs from OpenYsAd just in leaving out the last argument of the same bridge call.
    static void OpenNativeAd(const NativeRect& pixels, const std::string& adName);
    static std::string GetNativeData(const std::string& adName);

    void ShowMsgAD(const std::string& adName, const Node* showRect, const std::vector<Ref<Node>>& clickRects,
                   ADCallback onMessage, ADCallback onResult = {});
    static void CloseMSGAD(const std::string& adName);

    // There is a single slot, so registering a second handler silently replaces the first.
    void RegisterAdClickedCallFun(AdClickCallback handler) { adClickFun = std::move(handler); }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
    void SetCoolSplashCallBack(CoolSplashDelegate handler) { coolSplashCallBack = std::move(handler); }

    static bool IsAdReady(const std::string& adName) {
        return AndroidBridge::CallFun<bool>("isAdReady", {adName});
    }
    static bool IsAdTypeExist(const std::string& adType) {
        return AndroidBridge::CallFun<bool>("isAdTypeExist", {adType});
    }
    static bool IsAdBeOpenInLevel(const std::string& adName, int level) {
        return AndroidBridge::CallFun<bool>("isAdBeOpenInLevel", {adName, level});
    }
    static std::string GetAdPositionParam(const std::string& adName, const std::string& param) {
        return AndroidBridge::CallFun<std::string>("getAdPositionParam", {adName, param});
    }
    static int GetVideoLimitOpenNum() { return AndroidBridge::CallFun<int>("getVideoLimitOpenNum"); }
    static int GetBannerHeight() { return AndroidBridge::CallFun<int>("getBannerHeight", {BANNER}); }
    static void OpenAutoPos(const std::string& pos) { AndroidBridge::CallFun("openAutoPos", {pos}); }
    static void CloseAutoPos(const std::string& pos) { AndroidBridge::CallFun("closeAutoPos", {pos}); }
    // No platform draws ads of its own beside the SDK's, so there is nothing to switch.
    void SetIsShowPcAd(bool /*isShow*/) {}
    // The flag crosses the bridge as 1 or 0, and GetWakeAdFlag accepts nothing but 1 as true.
    static void SetWakeAdFlag(bool isHide) { AndroidBridge::CallFun("setHideAdFlag", {isHide ? 1 : 0}); }
    static bool GetWakeAdFlag() { return AndroidBridge::CallFun<int>("getHideAdFlag") == 1; }

private:
    // A list for each position, since a position may be opened again before its first report
    // arrives.
    template <class Handler>
    using ByPosition = std::map<std::string, std::vector<Handler>>;

    bool OnMessage(std::string_view name, std::string_view argument) override;

    void VideoCallBack(std::string_view param);
    void MsgCallBack(std::string_view param);
    void AdStart(std::string_view param);
    // The name is a view into the message, so a handler that wants to keep it should make a copy.
    void AdClicked(std::string_view positionName) { Call(adClickFun, positionName); }
    void CoolSplashCallBack(std::string_view param);

    // A message ad's result is not logged in detail.
    static void Deliver(std::string_view json, ByPosition<ADCallback>& waiting, bool isLogged);
    void OpenWhenReady(const std::string& positionName, Action open);
    static Routine ExecuteWhenAdReady(std::string positionName, Action callback);

    // Holds the result handlers of both OpenAd and ShowMsgAD, so a report for a position answers
    // both kinds.
    ByPosition<ADCallback> callFunDt;
    ByPosition<ADCallback> msgCallFunDt;
    ByPosition<AdStartCallback> callOnShowFunDt;
    // A handle stays here after its wait has ended, until CloseAd removes it or a new wait takes
    // its place. That is why OpenWhenReady asks whether it is running, not whether it exists.
    std::map<std::string, RoutineHandle> ysEnumDics;
    AdClickCallback adClickFun;
    CoolSplashDelegate coolSplashCallBack;
};

} // namespace game::Zq
