/*
 * Shortens an amount to at most three leading digits, a point, one more digit and a suffix, and
 * adds to a counter without overflow.
 */
#include "game/ui/currency/CompactAmount.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

std::string CompactAmount(int amount) {
    static constexpr const char* SUFFIXES[] = {"k", "M", "B:)"};
    static constexpr size_t GROUP = 3;
    static constexpr size_t LONGEST = 10;

    std::string digits = std::to_string(amount);
    if (digits.size() <= GROUP) {
        return digits;
    }
    if (digits.size() > LONGEST) {
        return "LOL";
    }
    // For 123456 this is (6 - 1) / 3 = 1 group cut, which keeps 3 digits and gives 123.4k.
    const size_t groupsCut = (digits.size() - 1) / GROUP;
    const size_t kept = digits.size() - groupsCut * GROUP;
    return digits.substr(0, kept) + '.' + digits[kept] + SUFFIXES[groupsCut - 1];
}

int RunningTotal(int before, int added) {
    // Summed in 64 bits, since an int sum could overflow before it is clamped.
    return static_cast<int>(std::clamp<int64_t>(int64_t{before} + added, INT_MIN, INT_MAX));
}

} // namespace game
