#pragma once

#include <algorithm>
#include <vector>

namespace game {

// The last few attacks that an enemy chose, so that it does not keep choosing the same one.
template <class Kind>
class AttackHistory {
public:
    void Clear() { recent.clear(); }

    // `wanted`, unless it is among `choices` and has come up three times of late. Then it is the rarest of
    // `choices` instead; of equally rare ones, the first.
    Kind Suggest(const Kind& wanted, const std::vector<Kind>& choices) const {
        const auto count = [this](const Kind& kind) { return std::ranges::count(recent, kind); };
        const bool isWornOut = count(wanted) >= TOO_OFTEN && std::ranges::count(choices, wanted) > 0;
        return isWornOut ? std::ranges::min(choices, {}, count) : wanted;
    }

    void Record(const Kind& made) {
        recent.insert(recent.begin(), made);
        recent.resize(std::min(recent.size(), LENGTH));
    }

    // Records the suggestion and returns it.
    Kind Vary(const Kind& wanted, const std::vector<Kind>& choices) {
        Record(Suggest(wanted, choices));
        return recent.front();
    }

private:
    static constexpr size_t LENGTH = 6;
    static constexpr int TOO_OFTEN = 3;

    std::vector<Kind> recent;
};

} // namespace game
