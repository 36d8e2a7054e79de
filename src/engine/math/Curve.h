#pragma once

#include <optional>
#include <vector>

namespace engine {

// A designer's function of one number: a cubic spline through keys.
class Curve {
public:
    enum class Wrap { CLAMP, LOOP };

    // A slope that is left out is chosen so that the curve is smooth and never overshoots its keys.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slopeIn;
        std::optional<float> slopeOut;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keysInOrder, Wrap wrap = Wrap::CLAMP);

    // Straight lines from key to key.
    static Curve Linear(std::vector<Key> keysInOrder, Wrap wrap = Wrap::CLAMP);

    // A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    bool IsEmpty() const { return keys.empty(); }
    const std::vector<Key>& Keys() const { return keys; }

private:
    float SmoothSlope(size_t index) const;

    std::vector<Key> keys;
    Wrap wrap = Wrap::CLAMP;
};

} // namespace engine
