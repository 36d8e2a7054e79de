#pragma once

#include <algorithm>
#include <vector>

namespace game {

// The last few attacks that an enemy chose, so that it does not keep choosing the same one.
template <class Kind>
class AttackHistory {
public:
    void Clear() { recent.clear(); }

    // Returns and records `wanted`, unless it is among `choices` and has come up three times of late. Then
    // it is the rarest of `choices` instead; of equally rare ones, the first.
    Kind Vary(Kind wanted, const std::vector<Kind>& choices) {
        const auto count = [this](Kind kind) { return std::ranges::count(recent, kind); };
        if (count(wanted) >= TOO_OFTEN && std::ranges::count(choices, wanted) > 0) {
            wanted = std::ranges::min(choices, {}, count);
        }
        recent.insert(recent.begin(), wanted);
        recent.resize(std::min(recent.size(), LENGTH));
        return wanted;
    }

private:
    static constexpr size_t LENGTH = 6;
    static constexpr int TOO_OFTEN = 3;

    std::vector<Kind> recent;
};

} // namespace game
