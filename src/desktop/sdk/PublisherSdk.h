#pragma once

#include <deque>
#include <map>
#include <string>

#include "desktop/DesktopBridge.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
} // namespace engine

namespace desktop {

// Stands in for the publisher's SDK, which only a phone has. It speaks the same protocol over the bridge and
// keeps every reward within reach, but contacts no server: its videos are placeholder cards and its pages
// are local. assets/desktop/sdk.yaml holds its settings.
class PublisherSdk {
public:
    // What becomes of a rewarded video: its card plays, it is closed early unseen, or there is none.
    enum class Video { WATCH, SKIP, NONE };

    // Defines its methods on the bridge, and so must last until the run ends.
    explicit PublisherSdk(DesktopBridge& bridge);
    PublisherSdk(const PublisherSdk&) = delete;

    static void RegisterComponents();

    void SetVideo(Video newVideo) { video = newVideo; }

private:
    // A card or a page, and the ad whose result it decides, if any.
    struct Showing {
        std::string content;
        std::string adName;
    };

    void DefineAds();
    void DefineAccounts();
    void DefineConfiguration();
    void DefinePages();
    void Define(const std::string& method, DesktopBridge::Method body);
    void DefineAction(const std::string& method, std::function<void(const std::string& first)> body);

    bool IsAdReady(const std::string& adName) const;
    void OpenAd(const std::string& adName);
    void ShowNative(const engine::NativeArguments& arguments);
    void ReportAd(const std::string& adName, bool wasWatched);

    void Show(Showing showing);
    void ShowFirst();

    DesktopBridge& bridge;
    Video video = Video::WATCH;
    std::deque<Showing> showings; // The first is on the screen.
    engine::Ref<engine::Node> banner;
    std::map<std::string, engine::Ref<engine::Node>> natives; // Drawn over the interface, by position.
};

} // namespace desktop
