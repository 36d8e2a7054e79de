/*
 * Opens and closes ads through the bridge and brings the SDK's reports back to the handlers that
 * wait for them. An opening call first files its handlers under the ad's position name and then
 * calls the platform; the report arrives later through OnMessage, which picks a receiver by name,
 * and the receiver takes the handlers out and calls them. Native ads have no handlers here, but
 * can wait in a polling routine until they are ready. Sound is silenced on opening and restored in
 * Deliver, so the two sides have to stay matched.
 */
#include "game/publishing/sdk/ads/ADManager.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "game/publishing/sdk/Sound.h"

namespace game::Zq {
namespace {

// The parts are those between # signs in the whole message, so a text with four of them still
// passes and one with five is dropped.
constexpr size_t MOST_VIDEO_MESSAGE_PARTS = 5;
constexpr float READY_POLL_SECONDS = 1;

// Empty handlers are never stored, because the receivers call what they find without a check, and
// calling an empty std::function throws.
template <class Handlers, class Handler>
void AddCallBackFun(Handlers& handlers, const std::string& adName, Handler handler) {
    if (handler) {
        handlers[adName].push_back(std::move(handler));
    }
}

// The platform takes the size before the place: name, w, h, x, y.
NativeArguments Placement(const NativeRect& pixels, const std::string& adName) {
    Extend::Log::Debug(fmt::format("openYsAd: w: {}  h:{}  x:{}  y:{}, {},{}", pixels.w, pixels.h, pixels.x,
                                   pixels.y, Screen::Width(), Screen::Height()));
    return {adName, pixels.w, pixels.h, pixels.x, pixels.y};
}

} // namespace

void ADManager::OpenAd(const std::string& adName, ADCallback callBackFun, AdStartCallback adStartFun) {
    Extend::Log::Debug(fmt::format("ADManger OpenAd : {}", adName));
    // The banner is opened even when it is not ready. For other positions the handler is answered
    // before anything is filed, so no stale entry remains. It should go by its first argument,
    // since the default ADParam handed along reads as FAILED and has no position name.
    if (!IsAdReady(adName) && adName != BANNER) {
        Call(callBackFun, ADResult::NOT_READY, ADParam{});
        return;
    }
    // Sound is muted just when a handler will be waiting, because Deliver restores it only if it
    // finds one; otherwise it would stay silent. The test must come before the handler is moved
    // away below.
    if (callBackFun && !Audio::IsPaused()) {
        Extend::Sound::SoundMute();
    }
    AddCallBackFun(callFunDt, adName, std::move(callBackFun));
    AddCallBackFun(callOnShowFunDt, adName, std::move(adStartFun));
    // The handlers are filed by now, so even a report that came during this call would find them.
    AndroidBridge::CallFun("openAd", {adName});
}

// A wait that is still polling is stopped as well, or it would open the ad after it was closed.
// Handlers already filed for the position stay until a report takes them.
void ADManager::CloseAd(const std::string& adName) {
    Extend::Log::Debug(fmt::format("ADManger CloseAd : {}", adName));
    if (auto pending = ysEnumDics.extract(adName)) {
        pending.mapped().Stop();
    }
    AndroidBridge::CallFun("closeAd", {adName});
}

// The rectangle is measured when the ad becomes ready, not when it is asked for, so a layout that
// moved meanwhile is respected. If it can no longer be measured, no ad is opened.
void ADManager::OpenYsAdWhenReady(const Ref<Node>& rect, const std::string& positionName) {
    OpenWhenReady(positionName, [rect, positionName] {
        if (const std::optional<NativeRect> pixels = NativeRect::Of(rect)) {
            OpenYsAd(*pixels, positionName);
        }
    });
}

void ADManager::OpenYsAdWhenReady(NativeRect pixels, const std::string& positionName) {
    OpenWhenReady(positionName, [pixels, positionName] { OpenYsAd(pixels, positionName); });
}

void ADManager::OpenWhenReady(const std::string& positionName, Action open) {
    // A second request for a position still being waited for is dropped, along with its place on
    // the screen. Looking up a new position creates an empty handle, which counts as not running.
    if (ysEnumDics[positionName].IsRunning()) {
        Log::Warning("Don't open same positionName repeated!");
        return;
    }
    ysEnumDics[positionName] = StartRoutine(ExecuteWhenAdReady(positionName, std::move(open)));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references would dangle after the first wait. There is no time limit: it asks once a second
// until the ad is ready or CloseAd stops it.
Routine ADManager::ExecuteWhenAdReady(std::string positionName, Action callback) {
    while (!IsAdReady(positionName)) {
        co_await Seconds(READY_POLL_SECONDS);
    }
    Extend::Log::Debug("ExecuteWhenAdReady callback");
    callback();
}

void ADManager::OpenYsAd(const NativeRect& pixels, const std::string& adName) {
    NativeArguments arguments = Placement(pixels, adName);
    arguments.emplace_back(1); // The sixth argument is all that tells the two kinds apart.
    AndroidBridge::CallFun("openYsAd", arguments);
}

void ADManager::OpenNativeAd(const NativeRect& pixels, const std::string& adName) {
    AndroidBridge::CallFun("openYsAd", Placement(pixels, adName));
}

std::string ADManager::GetNativeData(const std::string& adName) {
    return IsAdReady(adName) ? AndroidBridge::CallFun<std::string>("getNativeData", {adName}) : "";
}

// Nothing is opened, and neither handler is called, when onMessage is empty or showRect cannot be
// measured. Click rectangles that cannot be measured are just left out, so the list may end up
// empty.
void ADManager::ShowMsgAD(const std::string& adName, const Node* showRect,
                          const std::vector<Ref<Node>>& clickRects, ADCallback onMessage,
                          ADCallback onResult) {
    Extend::Log::Debug(fmt::format("ADManger ShowMsgAD : {}", adName));
    if (!onMessage) {
        Log::Error("AddCallBackFun callBackFun is null !");
        return;
    }
    const std::string shown = NativeRect::GetRectJson(showRect);
    if (shown.empty()) {
        return;
    }
    std::vector<std::string> clickable;
    for (const Ref<Node>& rect : clickRects) {
        if (std::string pixels = NativeRect::GetRectJson(rect); !pixels.empty()) {
            clickable.push_back(std::move(pixels));
        }
    }
    AddCallBackFun(msgCallFunDt, adName, std::move(onMessage));
    // The result handler joins those of OpenAd and is answered by VideoCallBack, while the message
    // handler waits for MsgCallBack.
    AddCallBackFun(callFunDt, adName, std::move(onResult));
    Extend::Sound::SoundStatus();

    // Doubled braces are literal ones for fmt. The rectangles are JSON already and therefore go in
    // without quotes.
    const std::string json =
        fmt::format(R"({{"showRect":{},"clickRect":[{}]}})", shown, fmt::join(clickable, ","));
    Extend::Log::Debug(fmt::format("ADManger ShowMsgAD json : {}", json));
    AndroidBridge::CallFun("showMsgAD", {adName, json});
}

void ADManager::CloseMSGAD(const std::string& adName) {
    Extend::Log::Debug(fmt::format("ADManger CloseMSGAD : {}", adName));
    AndroidBridge::CallFun("closeMSGAD", {adName});
}

// The names are those the SDK sends, so a new kind of message needs a row here as well as its
// receiver.
bool ADManager::OnMessage(std::string_view name, std::string_view argument) {
    static constexpr Receiver RECEIVERS[] = {
        {"VideoCallBack", &ADManager::VideoCallBack},
        {"MsgCallBack", &ADManager::MsgCallBack},
        {"AdStart", &ADManager::AdStart},
        {"AdClicked", &ADManager::AdClicked},
        {"CoolSplashCallBack", &ADManager::CoolSplashCallBack},
    };
    return Dispatch(RECEIVERS, name, argument);
}

void ADManager::VideoCallBack(std::string_view param) {
    Extend::Log::Debug(fmt::format("ADManager VideoCallBack param = {}", param));
    if (strings::Split(param, "#").size() <= MOST_VIDEO_MESSAGE_PARTS) {
        // Deliver refuses anything but a JSON object, so a blank report is handed over as an empty
        // one. MsgCallBack drops blank reports instead.
        Deliver(strings::IsBlank(param) ? "{}" : param, callFunDt, true);
    }
}

void ADManager::MsgCallBack(std::string_view param) {
    Extend::Log::Debug(fmt::format("ADManager MsgCallBack param = {}", param));
    if (!strings::IsBlank(param)) {
        Deliver(param, msgCallFunDt, false);
    }
}

// One report answers all handlers waiting at its position, in the order they were filed. If none
// waits, the sound is left alone.
void ADManager::Deliver(std::string_view json, ByPosition<ADCallback>& waiting, bool isLogged) {
    const std::optional<ADParam> param = JsonFields::Parse<ADParam>(json);
    if (!param) {
        Log::Warning("ADManager ignores a result that is not a JSON object");
        return;
    }
    if (isLogged) {
        Extend::Log::Debug(fmt::format("ADManager positionName = {}", param->GetPositionName()));
    }
    // Taken out first, since a handler may open the same position again.
    if (const auto handlers = waiting.extract(param->GetPositionName())) {
        if (isLogged) {
            Extend::Log::Debug(fmt::format("ADManager ecpm = {}", param->GetEcpm()));
        }
        // Sound comes back before the handlers run, so a handler that opens another ad and mutes
        // again is not undone afterwards.
        Extend::Sound::SoundOpen();
        for (const ADCallback& handler : handlers.mapped()) {
            handler(param->GetResult(), *param);
        }
        if (isLogged) {
            Extend::Log::Debug(fmt::format("ADManager openType = {}", param->GetOpenType()));
        }
    }
}

// The message is a flag and a position: true#video calls the handlers of "video" with true. Any
// other flag counts as false, and a message without a position is ignored.
void ADManager::AdStart(std::string_view param) {
    Extend::Log::Debug(fmt::format("AdStart param = {}", param));
    const std::vector<std::string> parts = strings::Split(param, "#", 2);
    if (parts.size() < 2) {
        return;
    }
    if (const auto handlers = callOnShowFunDt.extract(parts[1])) {
        for (const AdStartCallback& handler : handlers.mapped()) {
            handler(parts[0] == "true", parts[1]);
        }
    }
}

// A state comes as a number or a word, with optional details after a #: 1#timeout gives ERROR and
// "timeout". Unknown states are ignored. The handler is kept after the call, so it can follow a
// splash through several states.
void ADManager::CoolSplashCallBack(std::string_view param) {
    static const std::map<std::string, CoolSplash> STATES{{"0", CoolSplash::SHOW},
                                                          {"Show", CoolSplash::SHOW},
                                                          {"1", CoolSplash::ERROR},
                                                          {"2", CoolSplash::CLOSE},
                                                          {"Loading", CoolSplash::LOADING},
                                                          {"OpenSuccess", CoolSplash::OPEN_SUCCESS},
                                                          {"OpenFail", CoolSplash::OPEN_FAIL}};
    Extend::Log::Debug(fmt::format("ADManager CoolSplashCallBack param = {}", param));
    const std::vector<std::string> parts = strings::Split(param, "#", 2);
    if (const auto state = STATES.find(parts[0]); state != STATES.end()) {
        Call(coolSplashCallBack, state->second, parts.size() > 1 ? parts[1] : "");
    }
}

} // namespace game::Zq
