#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::synth {

// The frequency of a note name such as "A4", "F#2" or "Bb3".
std::optional<float> NoteFrequency(std::string_view name);

// The notes that a line of text describes, on a grid of sixteenth notes ("steps").
// The notation is in docs/content/sound.md.
class Score {
public:
    static constexpr int STEPS_PER_BEAT = 4;
    static constexpr int STEPS_PER_BAR = 16;

    struct Note {
        int step;
        int steps;
        float pitch; // hertz, or 1 for a drum hit, which leaves the layer's own pitch alone
        float gain;
    };
    using Phrases = std::map<std::string, std::string>;

    // Throws std::invalid_argument, saying what is wrong with the text.
    Score(std::string_view text, const Phrases& phrases);

    const std::vector<Note>& Notes() const { return notes; }
    int Steps() const { return steps; }

private:
    struct Scope {
        const Phrases& phrases;
        float transposition;
        int depth;
    };

    void AddText(std::string_view text, const Scope& scope);
    void AddWord(std::string_view word, const Scope& scope);
    bool AddPhrase(std::string_view word, const Scope& scope);
    void AddHits(std::string_view hits, int length, const Scope& scope);
    void AddChord(std::string_view chord, int length, const Scope& scope);

    std::vector<Note> notes;
    int steps = 0;
};

} // namespace tools::synth
