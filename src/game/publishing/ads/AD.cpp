/*
 * Opens video, plaque and banner ads through the SDK's manager and reports how they ended. A video
 * takes the one slot in the shared State: OpenVideo fills it and starts AwaitVideo, the SDK's
 * answer only records the result, and the routine then runs the handlers, counts the video and
 * frees the slot. A plaque has no routine, so its handlers run inside the delivery itself. Facade
 * is the way to the state and hooks up clicks at its first use. Readiness is polled by routines
 * that GameCtrl hosts.
 */
#include "game/publishing/ads/AD.h"

#include "engine/base/Guard.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/GameTest.h"
#include "game/publishing/sdk/ads/ADManager.h"

namespace game::NX {
namespace {

using Zq::ADManager;
using Zq::ADParam;
using Zq::ADResult;

constexpr double INTERVAL_LAZY_READY = 5;
constexpr float SHORTEST_POLL_INTERVAL = 1;

struct Request {
    std::string adName;
    AD::PlayedHandler onPlayed;
    Action onFailed;
    Action onNotReady;
    Action onCompleted;

    // Empty until the SDK has answered; AwaitVideo and OpenPlaque both go by that.
    std::optional<ADResult> result;
    ADParam param;
};

struct LazyReadyState {
    // One interval before zero, so that the first question goes to the SDK even at time 0.
    double lastTime = -INTERVAL_LAZY_READY;
    bool isReady = false;
};

struct Subscription {
    std::string adName;
    AD::ReadyListener onChange;
    RoutineHandle polling;
};

struct State {
    bool isSetUp = false;
    std::shared_ptr<Request> video; // From the request until its handlers have run.
    bool showingPlaque = false;
    bool isBannerShowing = false;
    int ecpm = 0;
    std::map<AD::VideoEvent, std::vector<AD::Listener>> listeners;
    std::map<std::string, LazyReadyState> lazyReadyStates;
    std::vector<Subscription> subscribes;
    std::map<std::string, std::vector<AD::ClickListener>> adClicked;
};

PerRun<State> state;

// Declared ahead because Facade registers this function, which itself calls Facade.
void OnAdClicked(std::string_view adName);

// The first use in a run also tells the SDK's manager where clicks go.
State& Facade() {
    // The flag goes up whether or not a manager exists, so the registration is tried once a run.
    // For clicks to arrive, the manager has to exist by the first use.
    if (!std::exchange(state->isSetUp, true)) {
        if (const Ref<ADManager> manager = ADManager::Instance()) {
            manager->RegisterAdClickedCallFun(OnAdClicked);
        }
    }
    return state;
}

void OnAdClicked(std::string_view adName) {
    // Goes through a copy, so a listener may register or unregister while it is being called.
    for (const AD::ClickListener& listener : std::vector(Facade().adClicked[std::string(adName)])) {
        (*listener)();
    }
}

void Notify(AD::VideoEvent event, const std::string& adName) {
    // Indexed by the event's value, so the order must match VideoEvent.
    constexpr std::array NAMES{"eventVideReady", "eventVideoPlayed", "eventVideoFailed"};
    for (const AD::Listener& listener : std::vector(Facade().listeners[event])) {
        // An exception is logged for each listener on its own, and the ones after it are still
        // called.
        try {
            (*listener)(adName);
        } catch (const std::exception& error) {
            Log::Error("{} EXCPTION : {}", NAMES.at(static_cast<size_t>(event)), error.what());
        }
    }
}

// A handler that fails must not leave every later ad refused.
template <class Handler, class... Arguments>
void CallGuarded(const Request& request, const Handler& handler, Arguments... arguments) {
    Guard([&] { Call(handler, arguments...); }, [&] { return "a handler of the ad " + request.adName; });
}

void CallResultHandler(const Request& request) {
    if (request.result == ADResult::SUCCESS) {
        CallGuarded(request, request.onPlayed, request.param.GetIsPlayAgain());
    } else {
        // Any result besides SUCCESS and FAILED ends up as not ready.
        CallGuarded(request, request.result == ADResult::FAILED ? request.onFailed : request.onNotReady);
    }
}

Routine AwaitVideo(std::shared_ptr<Request> video) {
    // Yields once before looking at the result. Even when the skip switch delivers at once, the
    // handlers run after OpenVideo has returned.
    do {
        co_await EndOfFrame();
    } while (!video->result);

    const bool wasWatched = video->result == ADResult::SUCCESS;
    // Set ahead of the handlers, so that they can already read this video's value through ecpm().
    Facade().ecpm = wasWatched ? video->param.GetEcpm() : 0;
    // The requester's handler runs before the count goes up. On the fifth video, onPlayed still
    // sees 4 videos and VIP level 0, while the PLAYED listeners and onCompleted see 5 and level 1.
    CallResultHandler(*video);
    if (wasWatched) {
        GameCtrl::CountVideo();
        Notify(AD::VideoEvent::PLAYED, video->adName);
    } else if (video->result == ADResult::FAILED) {
        Notify(AD::VideoEvent::FAILED, video->adName);
    }
    CallGuarded(*video, video->onCompleted);
    // Freed last, so a video requested from one of these handlers is refused.
    Facade().video = nullptr;
}

Routine PollVideoReady(std::string adName, AD::Polling polling, std::function<void(bool)> onChange) {
    const auto wait = polling.ignoreTimeScale ? RealSeconds : Seconds;
    bool wasReady = false;
    co_await wait(std::max(polling.delay, 0.0f));
    while (true) {
        const bool isReady = AD::IsVideoReady(adName, nullptr, true);
        // Only changes are passed on, starting from not ready: the answers false, true, true,
        // false call onChange twice, with true and then false.
        if (std::exchange(wasReady, isReady) != isReady) {
            Call(onChange, isReady);
        }
        if (!polling.loop) {
            co_return;
        }
        // Shorter intervals, 0 included, are raised to a second, which keeps the loop from asking
        // every frame.
        co_await wait(std::max(polling.interval, SHORTEST_POLL_INTERVAL));
    }
}

} // namespace

void AD::OpenVideo(const std::string& adName, Action onPlayed, Action onFailed, Action onNotReady,
                   Action onCompleted) {
    const PlayedHandler played = [onPlayed = std::move(onPlayed)](bool) { Call(onPlayed); };
    OpenVideo(adName, played, std::move(onFailed), std::move(onNotReady), std::move(onCompleted));
}

void AD::OpenVideo(const std::string& adName, PlayedHandler onPlayed, Action onFailed, Action onNotReady,
                   Action onCompleted) {
    // An empty name or a refused request returns without calling any handler, onCompleted
    // included, so callers must not count on one.
    if (adName.empty()) {
        Log::Error("广告名，为空");
        return;
    }
    if (Facade().video || Scene::IsQuitting()) {
        return;
    }
    const auto video = std::make_shared<Request>(Request{adName, std::move(onPlayed), std::move(onFailed),
                                                         std::move(onNotReady), std::move(onCompleted)});
    Facade().video = video;
    Facade().ecpm = 0;
    GameCtrl::inst()->StartRoutine(AwaitVideo(video));

    // Shares ownership of the request, so it stays valid for as long as the SDK holds the
    // callback.
    const auto deliver = [video](ADResult result, const ADParam& param) {
        Log::Info("=========> AD Video [{}] open result = {}", video->adName, NameOf(result));
        video->result = result;
        video->param = param;
    };
    if (GameTest::isSkipVideoAd) {
        deliver(
            ADResult::SUCCESS,
            {.adName = adName, .adResult = 0, .ecpm = 1, .isPlayAgain = GameTest::debugPlayAgain ? 0 : 1});
    } else {
        ADManager::Instance()->OpenAd(adName, deliver);
    }
}

bool AD::IsVideoReady(const std::string& adName, const Node* asker, bool isForUI) {
    if (adName.empty()) {
        Log::Error("=======s广告位，为空{}", asker ? asker->Name() : "");
        return false;
    }
    const bool isReady = ADManager::IsAdReady(adName) || GameTest::isSkipVideoAd;
    // A question for the UI notifies the READY listeners each time the ad is ready, not just when
    // it becomes so. Polling asks this way too.
    if (isReady && isForUI) {
        Notify(VideoEvent::READY, adName);
    }
    return isReady;
}

bool AD::IsVideoReady_Lazy(const std::string& adName, bool isForUI) {
    LazyReadyState& lazy = Facade().lazyReadyStates[adName];
    // An answer fetched at second 12 is repeated until second 17. READY is raised only when the
    // SDK is really asked, and the answer is shared by all who ask for the same name.
    if (Time::Real() >= lazy.lastTime + INTERVAL_LAZY_READY) {
        lazy = {Time::Real(), IsVideoReady(adName, nullptr, isForUI)};
    }
    return lazy.isReady;
}

void AD::ResetVideoReady_Lazy(const std::string& adName) {
    Facade().lazyReadyStates[adName] = {};
}

RoutineHandle AD::SubscribeVideoReady(std::string adName, Polling polling,
                                      std::function<void(bool)> onChange) {
    // The new pointer stays unknown to the caller, who can therefore end this subscription only
    // through the returned handle.
    return SubscribeVideoReady(std::move(adName), polling,
                               std::make_shared<const std::function<void(bool)>>(std::move(onChange)));
}

RoutineHandle AD::SubscribeVideoReady(std::string adName, Polling polling, ReadyListener onChange) {
    std::vector<Subscription>& subscribes = Facade().subscribes;
    // A polling that ran to its end does not remove its entry, so finished ones are swept out
    // here.
    std::erase_if(subscribes,
                  [](const Subscription& subscription) { return !subscription.polling.IsRunning(); });
    RoutineHandle routine =
        GameCtrl::Run(PollVideoReady(adName, polling, [onChange](bool isReady) { (*onChange)(isReady); }));
    subscribes.push_back({std::move(adName), std::move(onChange), routine});
    return routine;
}

void AD::UnsubscribeVideoReady(const std::string& adName, const ReadyListener& onChange) {
    std::vector<Subscription>& subscribes = Facade().subscribes;
    const auto found = std::ranges::find_if(subscribes, [&](const Subscription& subscription) {
        // Listeners are compared by pointer, so the caller has to keep the one it subscribed with;
        // an equal function in another pointer is not found.
        return subscription.adName == adName && subscription.onChange == onChange;
    });
    if (found != subscribes.end()) {
        found->polling.Stop();
        subscribes.erase(found);
    }
}

void AD::RegisterAdClicked(const std::string& adName, ClickListener onClicked) {
    Facade().adClicked[adName].push_back(std::move(onClicked));
}

void AD::UnRegisterAdClicked(const std::string& adName, const ClickListener& onClicked) {
    // Removes every registration of this listener under the name, whereas UnRegEvent removes just
    // the first.
    std::erase(Facade().adClicked[adName], onClicked);
}

void AD::RegEvent(VideoEvent event, Listener listener, bool multi) {
    // Without multi, an earlier registration is dropped first, so the listener is called once and
    // moves to the end of the list.
    if (!multi) {
        UnRegEvent(event, listener);
    }
    Facade().listeners[event].push_back(std::move(listener));
}

void AD::UnRegEvent(VideoEvent event, const Listener& listener) {
    std::vector<Listener>& listeners = Facade().listeners[event];
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) {
        listeners.erase(found);
    }
}

void AD::OpenPlaque(const std::string& adName, PlayedHandler onPlayed, Action onFailed, Action onNotReady,
                    Action onCompleted) {
    if (Facade().showingPlaque) {
        Log::Info("LT---上一个插屏还没播放完成呢");
        return;
    }
    // Once the video has its result a plaque is let through, so a video's own handlers can open
    // one.
    if (Facade().video && !Facade().video->result) {
        Log::Info("LT---视频广告正在播放中");
        return;
    }
    Log::Info("=========> OpenPlaque adName:{}", adName);
    Request request{adName, std::move(onPlayed), std::move(onFailed), std::move(onNotReady),
                    std::move(onCompleted)};
    auto deliver = [plaque = std::move(request)](ADResult result, const ADParam& param) mutable {
        Log::Info("=========> AD Plaque [{}] open result = {}", plaque.adName, NameOf(result));
        plaque.result = result;
        plaque.param = param;
        CallResultHandler(plaque);
        CallGuarded(plaque, plaque.onCompleted);
        Facade().showingPlaque = false;
    };
    // Unlike OpenVideo, an empty name counts as a failure here and runs onFailed and onCompleted
    // at once.
    if (adName.empty()) {
        deliver(ADResult::FAILED, {});
    } else if (GameTest::isSkipPlaqueAd) {
        deliver(ADResult::SUCCESS, {});
    } else if (const Ref<ADManager> manager = ADManager::Instance()) {
        // Raised before the call, so that an answer given within OpenAd still clears it afterwards
        // and does not leave later plaques refused.
        Facade().showingPlaque = true;
        manager->OpenAd(adName, deliver);
    }
}

// A player who owns no-ads gets screens laid out with no room for the banner, so a banner would lie over
// their bottom row (the tab bar) and take its taps.
void AD::OpenBanner() {
    const Ref<ADManager> manager = ADManager::Instance();
    // The flag is exchanged last, so it goes up only when the other conditions hold and the banner
    // is really requested.
    if (manager && !GameTest::skipBanner && !PlayerPrefsController::noAds() &&
        !std::exchange(Facade().isBannerShowing, true)) {
        manager->OpenAd(ADManager::BANNER);
    }
}

void AD::CloseBanner() {
    // Only a banner opened through OpenBanner is closed, and only once.
    if (std::exchange(Facade().isBannerShowing, false)) {
        CloseAD(ADManager::BANNER);
    }
}

bool AD::isBannerShowing() {
    return Facade().isBannerShowing;
}

void AD::CloseAD(const std::string& adName) {
    if (const Ref<ADManager> manager = ADManager::Instance(); manager && !adName.empty()) {
        manager->CloseAd(adName);
    }
}

int AD::ecpm() {
    return Facade().ecpm;
}

bool AD::haveNoAD() {
    // The debug way needs test mode and both switches together; noAd is enough by itself.
    return (GameTest::isEnabled() && GameTest::useAdDebug && GameTest::debugNoAd) || noAd;
}

} // namespace game::NX
