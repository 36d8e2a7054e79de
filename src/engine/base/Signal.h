#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Ends one handler's subscription to a Signal when it is destroyed or cancelled, so that a listener never
// outlives its handler. It may outlive the signal.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    bool IsActive() const { return static_cast<bool>(cancel); }

    void Cancel() {
        if (auto ending = std::exchange(cancel, nullptr)) {
            ending();
        }
    }

private:
    std::function<void()> cancel;
};

// Something that happened, announced by the side that knows of it to every side that subscribed, so that a
// lower layer can tell a higher one without knowing it. Handlers run in the order they subscribed; a handler
// may subscribe others or cancel any subscription while the signal is raised: one cancelled before its turn
// is not called, one added is called from the next time on.
template <class... Parameters>
class Signal {
public:
    using Handler = std::function<void(Parameters...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        slots->push_back(slot);
        return Subscription([list = std::weak_ptr<Slots>(slots), weak = std::weak_ptr<Slot>(slot)] {
            const auto ended = weak.lock();
            if (!ended) {
                return;
            }
            // The handler itself stays alive until no raise holds it: it may be the one cancelling.
            ended->live = false;
            if (const auto owner = list.lock()) {
                std::erase(*owner, ended);
            }
        });
    }

    void Raise(const Parameters&... arguments) const {
        const Slots snapshot = *slots;
        for (const auto& slot : snapshot) {
            if (slot->live) {
                slot->handler(arguments...);
            }
        }
    }

    bool HasSubscribers() const { return !slots->empty(); }

private:
    struct Slot {
        Handler handler;
        bool live = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> slots = std::make_shared<Slots>();
};

} // namespace engine
