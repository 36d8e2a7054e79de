#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// The fights that bots have finished since it was last taken, by band of ten player levels, to see how hard
// each stretch of the game is for a way of playing.
class Scorecard {
public:
    enum class Kind { MISSION, BOSS, LEAGUE };

    struct Band {
        int won = 0;
        int lost = 0;
    };

    static constexpr int LEVELS_TO_A_BAND = 10;

    static Scorecard& Current();

    void Add(int level, Kind kind, bool won);
    // A moment worth telling, such as a prize claimed: "level 12: claimed the tournament's prize".
    void Note(int level, std::string_view what);
    // What it did to its gear, by the word: "upgrades", "merges", "boxes".
    void Count(const std::string& what) { ++counts[what]; }
    // Returns what has been counted, and starts again.
    Scorecard Take() { return std::exchange(*this, {}); }

    int Won(Kind kind) const { return Of(kind).won; }
    int Fought(Kind kind) const { return Of(kind).won + Of(kind).lost; }
    // Lost in a row, on any fight, since the last win.
    int LostInARow() const { return lostInARow; }
    // The notes, then a line for each band with a fight, missions and bosses together, one for the league
    // ("levels 10-19: won 12 of 14 (86%)"), and the counts.
    std::string Describe() const;

private:
    Band Of(Kind kind) const;

    std::map<int, Band> bands; // By first level, missions and bosses.
    std::map<Kind, Band> kinds;
    std::vector<std::string> notes;
    std::map<std::string, int> counts;
    int lostInARow = 0;
};

} // namespace tools
