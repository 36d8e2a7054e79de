/*
 * Plays the part of the publisher's SDK by defining its methods on the bridge. A call is answered
 * at once from the settings, or shows a placeholder and has its result sent to the game later
 * through bridge.Post. Interstitials, videos and pages share one queue and appear one at a time,
 * while the banner and the native ads stay outside it and are taken down by closeAd.
 */
#include "desktop/sdk/PublisherSdk.h"

#include "desktop/sdk/SdkOverlay.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/publishing/sdk/AndroidBridge.h"
#include "game/publishing/sdk/ads/ADParam.h"

namespace desktop {
namespace {

using namespace engine;

constexpr const char* SDK = game::Zq::AndroidBridge::BRIDGE_CLASS;
constexpr float CANVAS_HEIGHT = 1080;
constexpr const char* GUEST_ACCOUNT = R"({"body":{"player":{"loginId":"local-guest","itemList":""}}})";

struct SdkSettings {
    void Bind(Fields& fields) {
        fields.Required("channel", channel);
        fields.Required("projectId", projectId);
        fields.Required("showInterstitials", showInterstitials);
        fields.Required("interstitials", interstitials);
        fields.Required("natives", natives);
        fields.Required("values", values);
    }

    std::string channel;
    std::string projectId;
    bool showInterstitials = false;
    std::vector<std::string> interstitials;
    std::vector<std::string> natives;
    std::map<std::string, std::string> values;
};

const SdkSettings& Settings() {
    return *Fields::LoadShared<SdkSettings>("desktop/sdk");
}

bool IsVideo(const std::string& adName) {
    return adName.ends_with("_qrtb");
}

// A call without arguments reads as an empty string.
std::string FirstText(const NativeArguments& arguments) {
    return arguments.empty() ? "" : arguments.front().As<std::string>();
}

// The queue of showings moves on only when an overlay reports its end, so one that vanished
// silently with its scene would hold up the later ones.
Node& InstantiateKept(const std::string& content) {
    Node& node = Scene::Instantiate(content);
    Scene::KeepAcrossLoads(node);
    return node;
}

} // namespace

// Application builds this object before it sets the content root, so the settings are read when a
// method is called and not while it is being defined.
PublisherSdk::PublisherSdk(DesktopBridge& bridge) : bridge(bridge) {
    DefineAds();
    DefineAccounts();
    DefineConfiguration();
    DefinePages();
    DefineAction("applicationExit", [](const std::string&) {
        // Preferences are written before the quit is requested, which the main loop notices
        // between frames.
        Preferences::Flush();
        Device::RequestQuit();
    });
    DefineAction("TJCustomEvent",
                 [](const std::string& event) { Log::Info("Statistics, sent nowhere: {}", event); });
}

// Has to come before the first showing, since ShowFirst requires an SdkOverlay on what it
// instantiates.
void PublisherSdk::RegisterComponents() {
    ComponentRegistry::Add<SdkOverlay>();
}

void PublisherSdk::Define(const std::string& method, DesktopBridge::Method body) {
    bridge.Define(SDK, method, std::move(body));
}

// For methods that return nothing: the body gets just the first argument, as text.
void PublisherSdk::DefineAction(const std::string& method, std::function<void(const std::string&)> body) {
    Define(method, [body = std::move(body)](const NativeArguments& arguments) {
        body(FirstText(arguments));
        return NativeValue();
    });
}

void PublisherSdk::DefineAds() {
    Define("isAdReady", [this](const NativeArguments& arguments) { return IsAdReady(FirstText(arguments)); });
    DefineAction("openAd", [this](const std::string& adName) { OpenAd(adName); });
    Define("openYsAd", [this](const NativeArguments& arguments) {
        ShowNative(arguments);
        return NativeValue();
    });
    // A name that isn't open is ignored. Interstitials and videos are not closed here but end
    // through the callback in ShowFirst.
    DefineAction("closeAd", [this](const std::string& adName) {
        if (adName == "banner" && banner) {
            banner->Destroy();
        }
        if (const auto native = natives.find(adName); native != natives.end()) {
            if (native->second) {
                native->second->Destroy();
            }
            natives.erase(native);
        }
    });
}

void PublisherSdk::DefineAccounts() {
    static constexpr std::pair<const char*, const char*> ACTIONS[] = {
        {"gameSystemLogin", "login"}, {"gameSystemReport", "report"}, {"gameSystemBind", "bind"}};
    for (const auto& [method, action] : ACTIONS) {
        // The call gameSystemLogin posts login#true# followed by the guest account. GUEST_ACCOUNT
        // goes in as an argument, so its braces are not read as placeholders.
        DefineAction(method,
                     [this, answer = fmt::format("{}#true#{}", action, GUEST_ACCOUNT)](const std::string&) {
                         bridge.Post("CoreManager", "ReportUserDataCallBack", answer);
                     });
    }
    DefineAction("getUserInfo", [this](const std::string&) {
        bridge.Post("SocialManager", "GetUserInfoCallBack", "#false");
    });
}

void PublisherSdk::DefineConfiguration() {
    Define("getChannel", [](const NativeArguments&) { return Settings().channel; });
    Define("getPrjid", [](const NativeArguments&) { return Settings().projectId; });
    DefineAction("initGameConfig",
                 [this](const std::string&) { bridge.Post("CoreManager", "GetGameConfigCallBack", "0"); });
    // All three look in the same table, and an unknown key gives an empty string, not an empty
    // NativeValue.
    for (const char* method : {"getConfigValue", "getConfigDorvixValue", "getCustomSwitch"}) {
        Define(method, [](const NativeArguments& arguments) {
            const auto value = Settings().values.find(FirstText(arguments));
            return value == Settings().values.end() ? std::string() : value->second;
        });
    }
}

void PublisherSdk::DefinePages() {
    DefineAction("openPrivacyPolicy", [this](const std::string&) { Show({"desktop/pages#privacy"}); });
    DefineAction("openUserAgreementByWeb", [this](const std::string&) { Show({"desktop/pages#agreement"}); });

    const auto logDebugDialog = [](const NativeArguments&) {
        Log::Info("The SDK's debug dialog would open: channel {}, project {}", Settings().channel,
                  Settings().projectId);
        return NativeValue();
    };
    Define("showTZDebugDialog", logDebugDialog);
    bridge.Define(DesktopBridge::ACTIVITY, "screenDebugDialog", logDebugDialog);
}

bool PublisherSdk::IsAdReady(const std::string& adName) const {
    if (IsVideo(adName)) {
        return video != Video::NONE;
    }
    if (std::ranges::count(Settings().natives, adName) > 0) {
        return true;
    }
    // What is neither a video nor a listed native has to be both enabled and listed as an
    // interstitial.
    return Settings().showInterstitials && std::ranges::count(Settings().interstitials, adName) > 0;
}

// Over the pixels that the game names, counted from the top left.
void PublisherSdk::ShowNative(const NativeArguments& arguments) {
    constexpr size_t PLACED = 5; // The name, the size and the place.
    if (arguments.size() < PLACED) {
        return;
    }
    const std::string adName = FirstText(arguments);
    const auto pixels = [&](size_t index) { return static_cast<float>(arguments[index].As<int>()); };
    // On a screen 2160 pixels high this is 0.5, so an ad of 600 by 400 pixels at (100, 800)
    // becomes 300 by 200 units at (50, -400). The y is negated because the pixels count downwards.
    const float unitsPerPixel = CANVAS_HEIGHT / Screen::Height();
    // A second call with the same name replaces the first ad.
    if (const auto shown = natives.find(adName); shown != natives.end() && shown->second) {
        shown->second->Destroy();
    }
    Node& native = InstantiateKept("desktop/cards#native");
    Node& slot = *native.Find("slot");
    slot.SetAnchoredPosition(Vec2(pixels(3), -pixels(4)) * unitsPerPixel);
    slot.SetSizeDelta(Vec2(pixels(1), pixels(2)) * unitsPerPixel);
    natives[adName] = &native;
}

// A name that is neither the banner nor a video opens as an interstitial, without asking
// IsAdReady. A video in any mode but WATCH shows nothing and is reported as unwatched at once, so
// that the game still gets its answer.
void PublisherSdk::OpenAd(const std::string& adName) {
    if (adName == "banner") {
        banner = banner ? banner.Get() : &InstantiateKept("desktop/banner");
    } else if (!IsVideo(adName)) {
        Show({"desktop/cards#interstitial", adName});
    } else if (video == Video::WATCH) {
        Show({"desktop/cards#video", adName});
    } else {
        ReportAd(adName, false);
    }
}

void PublisherSdk::ReportAd(const std::string& adName, bool wasWatched) {
    // An adResult of 0 means watched and 1 means not, the reverse of the bool.
    const game::Zq::ADParam result{
        .palatformName = "placeholder", .adName = adName, .adResult = wasWatched ? 0 : 1};
    bridge.Post("ADManager", "VideoCallBack", JsonFields::ToString(result));
}

void PublisherSdk::Show(Showing showing) {
    showings.push_back(std::move(showing));
    // A size of 1 after the push means that nothing else is open. Otherwise the callback in
    // ShowFirst gets to the new one in its turn.
    if (showings.size() == 1) {
        ShowFirst();
    }
}

void PublisherSdk::ShowFirst() {
    // The front entry stays in the queue while its overlay is open, so that Show only queues
    // behind it. It is reported before it is popped: if the game opens another ad in reply, that
    // one waits and is shown by the ShowFirst below, not opened twice. Pages have no ad name and
    // report nothing.
    InstantiateKept(showings.front().content).Require<SdkOverlay>().Open([this](bool wasWatched) {
        if (!showings.front().adName.empty()) {
            ReportAd(showings.front().adName, wasWatched);
        }
        showings.pop_front();
        if (!showings.empty()) {
            ShowFirst();
        }
    });
}

} // namespace desktop
