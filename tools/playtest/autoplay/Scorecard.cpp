/*
 * Sums each finished fight into totals by kind and, outside the league, by level band, and divides
 * by the number of fights only when the report is written. All bots share the one instance from
 * Current(), so the losing streak outlasts a bot until a win or Take() resets it.
 */
#include "playtest/autoplay/Scorecard.h"

#include <fmt/ranges.h>

namespace tools {
namespace {

// The band must hold at least one fight, since the averages divide by their number. Won 3 and lost
// 1 gives 75%.
std::string DescribeBand(std::string_view name, const Scorecard::Band& band) {
    const float fought = static_cast<float>(band.won + band.lost);
    return fmt::format(
        "{}: won {} of {} ({:.0f}%); a fight asked {:.1f} strikes, took {:.1f} blows and {:.0f}% "
        "of health\n",
        name, band.won, band.won + band.lost, 100 * band.won / fought, band.strikesAsked / fought,
        static_cast<float>(band.blowsTaken) / fought, 100 * band.healthLost / fought);
}

} // namespace

Scorecard& Scorecard::Current() {
    static Scorecard current;
    return current;
}

void Scorecard::Add(const Fight& fight) {
    const auto add = [&fight](Band& band) {
        ++(fight.won ? band.won : band.lost);
        band.strikesAsked += fight.strikesAsked;
        band.blowsTaken += fight.blowsTaken;
        band.healthLost += fight.healthLost;
    };
    add(kinds[fight.kind]);
    if (fight.kind != Kind::LEAGUE) {
        // Integer division rounds down to the band's first level: 27 / 10 * 10 is 20, reported as
        // levels 20-29.
        add(bands[fight.level / LEVELS_TO_A_BAND * LEVELS_TO_A_BAND]);
    }
    lostInARow = fight.won ? 0 : lostInARow + 1;
    if (fight.kind == Kind::BOSS && fight.won) {
        Note(fight.level, "beat the boss");
    } else if (!fight.won) {
        Count(fmt::format("losses to enemy {}", fight.enemy));
    }
}

Scorecard::Band Scorecard::Of(Kind kind) const {
    // A lookup with find adds no empty entry for a kind that was never fought.
    const auto found = kinds.find(kind);
    return found == kinds.end() ? Band() : found->second;
}

void Scorecard::Note(int level, std::string_view what) {
    notes.push_back(fmt::format("level {}: {}\n", level, what));
}

std::string Scorecard::Describe() const {
    std::string text = fmt::format("{}", fmt::join(notes, ""));
    // Add creates a band only together with its first fight, so none here is empty; the kinds
    // below are checked with Fought instead.
    for (const auto& [first, band] : bands) {
        text += DescribeBand(fmt::format("levels {}-{}", first, first + LEVELS_TO_A_BAND - 1), band);
    }
    for (const auto& [kind, name] : {std::pair(Kind::BOSS, "bosses"), std::pair(Kind::LEAGUE, "league")}) {
        if (Fought(kind) > 0) {
            text += DescribeBand(name, Of(kind));
        }
    }
    for (const auto& [what, count] : counts) {
        text += fmt::format("{}: {}\n", what, count);
    }
    return text;
}

} // namespace tools
