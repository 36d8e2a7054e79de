#include "playtest/autoplay/Scorecard.h"

#include <fmt/ranges.h>

namespace tools {
namespace {

std::string DescribeBand(std::string_view name, const Scorecard::Band& band) {
    const int fought = band.won + band.lost;
    return fmt::format("{}: won {} of {} ({:.0f}%)\n", name, band.won, fought, 100.0 * band.won / fought);
}

} // namespace

Scorecard& Scorecard::Current() {
    static Scorecard current;
    return current;
}

void Scorecard::Add(int level, Kind kind, bool won) {
    const auto add = [won](Band& band) { ++(won ? band.won : band.lost); };
    add(kinds[kind]);
    if (kind != Kind::LEAGUE) {
        add(bands[level / LEVELS_TO_A_BAND * LEVELS_TO_A_BAND]);
    }
    lostInARow = won ? 0 : lostInARow + 1;
}

Scorecard::Band Scorecard::Of(Kind kind) const {
    const auto found = kinds.find(kind);
    return found == kinds.end() ? Band() : found->second;
}

void Scorecard::Note(int level, std::string_view what) {
    notes.push_back(fmt::format("level {}: {}\n", level, what));
}

std::string Scorecard::Describe() const {
    std::string text = fmt::format("{}", fmt::join(notes, ""));
    for (const auto& [first, band] : bands) {
        text += DescribeBand(fmt::format("levels {}-{}", first, first + LEVELS_TO_A_BAND - 1), band);
    }
    if (Fought(Kind::LEAGUE) > 0) {
        text += DescribeBand("league", Of(Kind::LEAGUE));
    }
    for (const auto& [what, count] : counts) {
        text += fmt::format("{}: {}\n", what, count);
    }
    return text;
}

} // namespace tools
