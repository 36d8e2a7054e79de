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

    // One fight, as the bot saw it.
    struct Fight {
        Kind kind = Kind::MISSION;
        int level = 0; // The player's.
        int enemy = 0;
        bool won = false;
        float strikesAsked = 0; // The enemy's health over the player's one-strike damage, at the start.
        int blowsTaken = 0;     // Times the player's health fell.
        float healthLost = 0;   // In shares of the player's health.
    };

    struct Band {
        int won = 0;
        int lost = 0;
        float strikesAsked = 0; // Summed over the fights.
        int blowsTaken = 0;
        float healthLost = 0;
    };

    static constexpr int LEVELS_TO_A_BAND = 10;

    static Scorecard& Current();

    void Add(const Fight& fight);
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
    // The notes, then a line for each band with a fight, missions and bosses together, one for the bosses
    // alone and one for the league
    // ("levels 10-19: won 12 of 14 (86%); a fight asked 3.1 strikes, took 1.2 blows and 40% of health"),
    // and the counts.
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
