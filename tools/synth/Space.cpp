/*
 * Adds echoes and then a reverb to one channel, in place. The echoes come first, so they ring in
 * the room too. The reverb filters a copy of the sound, smears it through a chain of all-pass
 * filters, sends it round a set of delay lines that feed one another, and mixes the result with
 * the untouched sound. The limits that Bind checks matter to Apply, which divides by the echo's
 * decibels and by the reverb's seconds.
 */
#include "synth/Space.h"

#include <array>
#include <cmath>

#include "engine/data/Fields.h"
#include "synth/Filter.h"

namespace tools::synth {

namespace {

constexpr float TAIL_DECIBELS = -60;
constexpr float ECHO_CUTOFF = 4000;
constexpr float ROOM_LOW_CUT = 220; // low notes in a reverb only blur the punch
constexpr float ROOM_HIGH_CUT = 6500;
constexpr float WALL_BRIGHTNESS = 0.7f;
constexpr float DIFFUSION = 0.62f;
// Delays in samples. Primes, so that the reflections never line up into a tone.
constexpr std::array<size_t, 4> DIFFUSER_DELAYS = {113, 199, 337, 557};
constexpr std::array<size_t, 8> WALL_DELAYS = {887, 1117, 1361, 1627, 1931, 2243, 2621, 3041};
// Added to every delay once per channel number: the first wall is 887 samples for channel 0 and
// 933 for channel 1.
constexpr size_t CHANNEL_SPREAD = 46;

// One path between walls, which loses level and brightness on every trip.
class Reflection {
public:
    // The loss per trip is chosen to add up to 60 dB over `reverbSeconds`. For 887 samples, about
    // 0.02 s, and a reverb of 2 s, it is 0.6 dB, a gain of about 0.93.
    Reflection(size_t delay, float reverbSeconds)
        : line(delay), retention(ToGain(TAIL_DECIBELS * ToSeconds(delay) / reverbSeconds)) {}

    // Takes the sample written one full delay ago. Call it once per sample and before Write, which
    // overwrites that place and moves on; each call also advances the dulling.
    float Read() {
        dulled += (line[position] - dulled) * WALL_BRIGHTNESS;
        return dulled * retention;
    }

    void Write(float sample) {
        line[position] = sample;
        if (++position == line.size()) {
            position = 0;
        }
    }

private:
    Signal line;
    float retention;
    size_t position = 0;
    float dulled = 0;
};

void Echo(Signal& signal, size_t delay, float gain) {
    // As many repeats as it takes to fall by 60 dB: a gain of 0.5 is -6.02 dB, so 10. A gain of 1
    // would be 0 dB and never die away.
    const auto repeats = static_cast<size_t>(std::ceil(TAIL_DECIBELS / ToDecibels(gain)));
    signal.resize(signal.size() + delay * repeats);
    Filter dull(Filter::Kind::LOW_PASS, ECHO_CUTOFF);
    for (size_t i = delay; i < signal.size(); ++i) {
        // Reads back what earlier rounds have added, so each echo is echoed in turn and gets
        // duller every time.
        signal[i] += gain * dull.Process(signal[i - delay]);
    }
}

// An all-pass filter, which smears a click without colouring it.
void Diffuse(Signal& signal, size_t delay) {
    Signal line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& delayed = line[i % delay];
        const float entering = signal[i] + DIFFUSION * delayed;
        signal[i] = delayed - DIFFUSION * entering;
        // Stored last, because `delayed` refers to the slot in the line and its old value is
        // needed above.
        delayed = entering;
    }
}

// A feedback delay network: every reflection feeds all the others.
void Reflect(Signal& signal, float seconds, size_t spread) {
    std::vector<Reflection> walls;
    walls.reserve(std::size(WALL_DELAYS));
    for (size_t delay : WALL_DELAYS) {
        walls.emplace_back(delay + spread, seconds);
    }

    for (float& sample : signal) {
        std::array<float, WALL_DELAYS.size()> arriving{};
        float sum = 0;
        for (size_t i = 0; i < walls.size(); ++i) {
            // All walls are read before any is written, since each write needs the complete sum.
            arriving[i] = walls[i].Read();
            sum += arriving[i];
        }
        for (size_t i = 0; i < walls.size(); ++i) {
            // Taking off twice the mean keeps the energy: if one wall alone delivers 1, it gets
            // back 0.75 and the other seven -0.25, whose squares again add up to 1. Only the
            // losses in Reflection make the room fade.
            walls[i].Write((i % 2 ? sample : -sample) + arriving[i] - sum * 2 / WALL_DELAYS.size());
        }
        sample = sum / std::sqrt(static_cast<float>(WALL_DELAYS.size()));
    }
}

void Reverberate(Signal& signal, float mix, float seconds, size_t spread) {
    Signal wet = signal;
    // The extra silence gives the tail room to ring out after the sound ends.
    wet.resize(signal.size() + ToSamples(seconds));
    Filter lowCut(Filter::Kind::HIGH_PASS, ROOM_LOW_CUT);
    Filter highCut(Filter::Kind::LOW_PASS, ROOM_HIGH_CUT);
    for (float& sample : wet) {
        sample = highCut.Process(lowCut.Process(sample));
    }
    for (size_t delay : DIFFUSER_DELAYS) {
        Diffuse(wet, delay + spread);
    }
    Reflect(wet, seconds, spread);
    MixInto(signal, wet, 0, mix);
}

} // namespace

void Space::Apply(Signal& signal, int channel) const {
    if (echoGain > 0) {
        Echo(signal, ToSamples(echoDelay), echoGain);
    }
    if (reverbMix > 0) {
        Reverberate(signal, reverbMix, reverbSeconds, static_cast<size_t>(channel) * CHANNEL_SPREAD);
    }
}

void Space::Bind(engine::Fields& fields) {
    if (engine::Vec2 echo; fields.Optional("echo", echo)) {
        echoDelay = echo.x;
        echoGain = echo.y;
        fields.Check(echoDelay > 0 && echoGain < 1, "an echo is [delay in seconds, gain below 1]");
    }
    if (engine::Vec2 reverb; fields.Optional("reverb", reverb)) {
        reverbMix = reverb.x;
        reverbSeconds = reverb.y;
        fields.Check(reverbSeconds > 0, "a reverb is [mix, seconds]");
    }
}

} // namespace tools::synth
