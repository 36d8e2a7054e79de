/*
 * Turns the text of a score into notes, each with a step, a length, a pitch and a gain. `AddText`
 * cuts the text into words and `AddWord` finds out what each one is; a phrase leads back to
 * `AddText` with a scope one level deeper. They all move the same position, `steps`, so words
 * sound in the order they are written. Text that makes no sense ends in `std::invalid_argument`.
 */
#include "synth/Score.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "synth/Signal.h"

namespace tools::synth {

namespace {

constexpr float C0_FREQUENCY = 16.351598f;
constexpr std::string_view SCALE = "C D EF G A B"; // each letter at its semitone
constexpr std::string_view HITS = ".oxX";
constexpr float HIT_GAINS[] = {0, 0.35f, 0.7f, 1};
constexpr int MAX_PHRASE_DEPTH = 16;

// Cuts "<mark><count>" off the end of a word.
int TakeCount(std::string_view& word, char mark, int absent) {
    const size_t position = word.rfind(mark);
    if (position == std::string_view::npos) {
        return absent;
    }
    int count = 0;
    const char* end = word.data() + word.size();
    // A missing or overflowing number can still end at `end`, but leaves `count` at 0, which the
    // second test catches.
    if (std::from_chars(word.data() + position + 1, end, count).ptr != end || count < 1) {
        throw std::invalid_argument(fmt::format("'{}' needs a whole number after '{}'", word, mark));
    }
    word = word.substr(0, position);
    return count;
}

} // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.back() < '0' || name.back() > '9') {
        return std::nullopt;
    }
    const size_t letter = SCALE.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (letter == std::string_view::npos || !(accidental.empty() || accidental == "#" || accidental == "b")) {
        return std::nullopt;
    }
    const int shift = (accidental == "#") - (accidental == "b");
    // A4 is 4 * 12 + 9 = 57 semitones above C0, which gives 440 Hz.
    const int semitones = (name.back() - '0') * 12 + static_cast<int>(letter) + shift;
    return C0_FREQUENCY * SemitonesToRatio(static_cast<float>(semitones));
}

Score::Score(std::string_view text, const Phrases& phrases) {
    AddText(text, {phrases, 1, 0});
}

void Score::AddText(std::string_view text, const Scope& scope) {
    std::istringstream words{std::string(text)};
    for (std::string token; words >> token;) {
        std::string_view word = token;
        // The repetition is cut off before anything else is read, so "C4:2*3" adds "C4:2" three
        // times.
        for (int times = TakeCount(word, '*', 1); times > 0; --times) {
            AddWord(word, scope);
        }
    }
}

void Score::AddWord(std::string_view word, const Scope& scope) {
    // A bar line takes no time; it only checks that the bars before it are full.
    if (word == "|") {
        if (steps % STEPS_PER_BAR != 0) {
            throw std::invalid_argument(fmt::format("a bar line stands {} steps into bar {}",
                                                    steps % STEPS_PER_BAR, steps / STEPS_PER_BAR + 1));
        }
        return;
    }
    // Phrases are tried first, so a phrase wins over a note or hits spelled the same. `AddPhrase`
    // cuts its own copy of the word, which is still whole here if it finds nothing.
    if (AddPhrase(word, scope)) {
        return;
    }
    const int length = TakeCount(word, ':', 1);
    if (word.find_first_not_of(HITS) == std::string_view::npos) {
        AddHits(word, length, scope);
    } else {
        AddChord(word, length, scope);
    }
}

bool Score::AddPhrase(std::string_view word, const Scope& scope) {
    const int up = TakeCount(word, '+', 0);
    const int down = TakeCount(word, '-', 0);
    const auto phrase = scope.phrases.find(std::string(word));
    if (phrase == scope.phrases.end()) {
        return false;
    }
    // Ends the recursion of a phrase that leads back to itself, which would otherwise never stop.
    if (scope.depth == MAX_PHRASE_DEPTH) {
        throw std::invalid_argument(fmt::format("phrase '{}' contains itself", word));
    }
    // "riff+12" plays the phrase an octave higher, on top of any transposition of the phrase
    // around it.
    const float transposition = scope.transposition * SemitonesToRatio(static_cast<float>(up - down));
    AddText(phrase->second, {scope.phrases, transposition, scope.depth + 1});
    return true;
}

void Score::AddHits(std::string_view hits, int length, const Scope& scope) {
    for (char hit : hits) {
        // The place of the character in `HITS` picks its gain. A '.' adds no note but still takes
        // its time: "x..x" with a length of 2 sounds at steps 0 and 6 and ends at 8.
        if (const float gain = HIT_GAINS[HITS.find(hit)]; gain > 0) {
            notes.push_back({steps, length, scope.transposition, gain});
        }
        steps += length;
    }
}

void Score::AddChord(std::string_view chord, int length, const Scope& scope) {
    std::istringstream names{std::string(chord)};
    for (std::string name; std::getline(names, name, '/');) {
        const std::optional<float> frequency = NoteFrequency(name);
        if (!frequency) {
            throw std::invalid_argument(fmt::format("'{}' is neither a note nor a phrase", name));
        }
        notes.push_back({steps, length, *frequency * scope.transposition, 1});
    }
    // Moved on once, after the loop, so that all notes of "C4/E4/G4" start together.
    steps += length;
}

} // namespace tools::synth
