#pragma once

#include "game/Prelude.h"

namespace game::NX {

// Where the game asks for advertising: rewarded videos, interstitials (plaques) and the banner. Positions are
// names agreed with the publisher; those of videos end in "_qrtb". It grants nothing itself: the caller's
// played handler does. NativeAds has the slots that are drawn inside the interface.
class AD {
public:
    using PlayedHandler = std::function<void(bool canPlayAgain)>;
    // Shared, so that the same one can be recognised and taken off again.
    using Listener = std::shared_ptr<const std::function<void(const std::string& adName)>>;

    enum class VideoEvent { READY, PLAYED, FAILED };

    // The handlers run at the end of the frame that brings the result, never inside this call. Until they
    // have run, further requests are dropped without a word.
    static void OpenVideo(const std::string& adName, Action onPlayed, Action onFailed = {},
                          Action onNotReady = {}, Action onCompleted = {});
    static void OpenVideo(const std::string& adName, PlayedHandler onPlayed, Action onFailed = {},
                          Action onNotReady = {}, Action onCompleted = {});

    // `asker` is only for the log. With `isForUI`, the READY listeners hear of a video that is.
    static bool IsVideoReady(const std::string& adName, const Node* asker = nullptr, bool isForUI = false);
    // Asks the SDK at most every five seconds.
    static bool IsVideoReady_Lazy(const std::string& adName, bool isForUI = false);
    static void ResetVideoReady_Lazy(const std::string& adName);

    struct Polling {
        bool loop = true;
        float interval = 1;
        float delay = 0;
        bool ignoreTimeScale = false;
    };
    // Shared, so that the same one can be recognised and taken off again.
    using ReadyListener = std::shared_ptr<const std::function<void(bool isReady)>>;
    // Reports each change of readiness, starting from not ready, until the handle is stopped.
    static RoutineHandle SubscribeVideoReady(std::string adName, Polling polling,
                                             std::function<void(bool)> onChange);
    static RoutineHandle SubscribeVideoReady(std::string adName, Polling polling, ReadyListener onChange);
    static void UnsubscribeVideoReady(const RoutineHandle& subscription) { subscription.Stop(); }
    // The first subscription of that position and listener.
    static void UnsubscribeVideoReady(const std::string& adName, const ReadyListener& onChange);

    // What the SDK's report of a click on an ad at that position calls.
    using ClickListener = std::shared_ptr<const Action>;
    static void RegisterAdClicked(const std::string& adName, ClickListener onClicked);
    static void UnRegisterAdClicked(const std::string& adName, const ClickListener& onClicked);

    // A listener is held once, unless `multi`. Those of a video that is ready hear only of asks for the
    // interface.
    static void RegEventVideoReady(Listener listener, bool multi = false) {
        RegEvent(VideoEvent::READY, std::move(listener), multi);
    }
    static void RegEventVideoPlayed(Listener listener, bool multi = false) {
        RegEvent(VideoEvent::PLAYED, std::move(listener), multi);
    }
    static void RegEventVideoFailed(Listener listener, bool multi = false) {
        RegEvent(VideoEvent::FAILED, std::move(listener), multi);
    }
    static void UnRegEventVideoReady(const Listener& listener) { UnRegEvent(VideoEvent::READY, listener); }
    static void UnRegEventVideoPlayed(const Listener& listener) { UnRegEvent(VideoEvent::PLAYED, listener); }
    static void UnRegEventVideoFailed(const Listener& listener) { UnRegEvent(VideoEvent::FAILED, listener); }

    // Dropped while another, or a video, awaits its result.
    static void OpenPlaque(const std::string& adName, PlayedHandler onPlayed = {}, Action onFailed = {},
                           Action onNotReady = {}, Action onCompleted = {});
    static void ClosePlaque(const std::string& adName) { CloseAD(adName); }

    static void OpenBanner();
    static void CloseBanner();
    static bool isBannerShowing();

    static void CloseAD(const std::string& adName);

    // What the last video earned; 0 unless it was watched.
    static int ecpm();
    static bool haveNoAD();

    static inline PerRun<bool> noAd;

private:
    static void RegEvent(VideoEvent event, Listener listener, bool multi);
    static void UnRegEvent(VideoEvent event, const Listener& listener);
};

} // namespace game::NX
