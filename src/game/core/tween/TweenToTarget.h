#pragma once

#include "game/core/tween/Tween.h"

namespace game {

// What the tweens of a position, a rotation, a scale and a colour share: each cycle leads from the present
// value to one drawn from the `to` range, or from the `from` range when it runs backward.
template <class Value>
class TweenToTarget : public Tween {
public:
    // Both ends of a range to draw from.
    struct Range {
        Range(Value value) : min(value), max(value) {}
        Range(Value min, Value max) : min(min), max(max) {}

        Value min;
        Value max;
    };

    Range from;
    Range to;

protected:
    TweenToTarget(const Range& from, const Range& to, float timeMin, float timeMax, Easing easing)
        : Tween(timeMin, timeMax, std::move(easing)), from(from), to(to) {}

    virtual Value Read() = 0;
    virtual void Write(Value value) = 0;

private:
    static constexpr bool IS_COLOR = std::is_same_v<Value, Color>;

    void PrepareCycle(bool forward) final {
        const Range& range = forward ? to : from;
        start = Read();
        if constexpr (IS_COLOR) {
            target = RandomColor(range.min, range.max);
        } else {
            target = RandomVector3(range.min, range.max);
        }
    }

    const char* Objection() const final {
        return !IS_COLOR && start == target ? "Tween distance cannot be <= 0!" : nullptr;
    }

    void Apply(float eased) final { Write(Lerp(start, target, eased)); }
    void ApplyFinal() final { Write(target); }

    Value start;
    Value target;
};

} // namespace game
