/*
 * Records what the game's mixer puts out and judges each cue in it. The constructor attaches a
 * loopback mixer and asks to be told of starts; Note then stamps each cue with the length recorded
 * so far, and Hear appends the next stretch of sound. Finish writes the file and passes the cues
 * to Judge, which weighs each clip's own samples against the same span of the mix. Hear has to
 * keep step with the game, or the stamps no longer match the sound.
 */
#include "playtest/MixRecording.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"
#include "playtest/PlaytestError.h"
#include "synth/Measure.h"

namespace tools {
namespace {

using namespace engine;

using Channels = std::vector<std::vector<float>>;

constexpr int RATE = Mixer::LOOPBACK_RATE;
constexpr float FULL_SCALE = 0.999f;
// Below this a cue is lost even in a quiet room; the synthesiser calls a sound this quiet silent.
constexpr float INAUDIBLE = -45;
// A cue this far under the rest of the mix around it is covered by it.
constexpr float MASKED = 15;

Channels ToChannels(const WavFile& wav) {
    Channels channels(wav.channels);
    // Samples of the channels alternate in the file, so sample 5 of a stereo file goes to channel
    // 1.
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        channels[i % wav.channels].push_back(static_cast<float>(wav.samples[i]) / INT16_MAX);
    }
    return channels;
}

} // namespace

MixRecording::MixRecording(std::filesystem::path file) : file(std::move(file)) {
    Audio::Attach(Mixer::OpenLoopback());
    Mixer* mixer = Audio::GetMixer();
    if (!mixer) {
        throw PlaytestError("there is no loopback sound device to record with");
    }
    // The callback holds a pointer to this object, so the destructor has to take it back before
    // the object is gone. A start that got no voice is noted as well, for Judge to report.
    mixer->ObserveStarts([this](const AudioClip& clip, const Mixer::Playback& playback, Mixer::VoiceId id) {
        Note(clip, playback, id != Mixer::NO_VOICE);
    });
}

MixRecording::~MixRecording() {
    if (Mixer* mixer = Audio::GetMixer()) {
        mixer->ObserveStarts(nullptr);
    }
}

void MixRecording::Hear(float seconds) {
    if (Mixer* mixer = Audio::GetMixer()) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<float> stretch = mixer->ListenStereo(seconds);
        // The time is taken right after ListenStereo, so copying the stretch into the recording is
        // not charged to the mixer.
        mixingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const BusLimiter::Reduction reduction = mixer->TakeLimiting();
        limiting.frames += reduction.frames;
        // This is a gain factor, so the smallest is the deepest cut. Finish turns it into positive
        // decibels: 0.5 becomes about 6.
        limiting.deepest = std::min(limiting.deepest, reduction.deepest);
        mix.insert(mix.end(), stretch.begin(), stretch.end());
    }
}

void MixRecording::Note(const AudioClip& clip, const Mixer::Playback& playback, bool isPlayed) {
    const float gain = playback.gain * Audio::ListenerVolume();
    // A cue started at no volume is dropped here, so it is not reported later as too quiet. The
    // floor under the pitch keeps LengthOf from dividing by 0, and halving the size turns samples
    // into frames.
    if (gain > 0) {
        cues.push_back({clip.Name(), gain, std::max(playback.pitch, 0.01f), mix.size() / 2, isPlayed});
    }
}

MixRecording::Report MixRecording::Finish() {
    WavFile wav{.sampleRate = RATE, .channels = 2};
    wav.samples.reserve(mix.size());
    for (const float sample : mix) {
        // Without the clamp a sample of 1.2 would become 39320, which does not fit into 16 bits.
        wav.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    wav.Write(file);

    const size_t frames = mix.size() / 2;
    Report report{.seconds = static_cast<float>(frames) / RATE};
    // An empty recording still gets its file, but nothing is measured or judged: the cost below
    // divides by the seconds, and there would be no loudest sample to find.
    if (mix.empty()) {
        return report;
    }
    report.mixingCost = static_cast<float>(mixingSeconds * 1000) / report.seconds;
    report.limitedSeconds = static_cast<float>(limiting.frames) / RATE;
    report.deepestCut = -synth::ToDecibels(limiting.deepest);
    const Channels whole = Stretch(0, frames);
    report.peak = synth::Peak(whole);
    report.loudness = synth::Loudness(whole);
    // Compared without the sign, so -0.9 beats 0.8. Halving the index gives the frame: samples
    // 2000 and 2001 both belong to frame 1000.
    const auto loudest = std::ranges::max_element(mix, {}, [](float sample) { return std::abs(sample); });
    const auto peakFrame = static_cast<size_t>(loudest - mix.begin()) / 2;
    report.peakTime = static_cast<float>(peakFrame) / RATE;
    if (report.peak >= FULL_SCALE) {
        report.faults.push_back(fmt::format("the mix reaches full scale at {:.2f} s", report.peakTime));
    }
    // Cues are stored in the order they started, so walking backwards lists the latest first. One
    // that starts at frame 1000 and lasts 500 covers the peaks from 1000 to 1499.
    for (auto cue = cues.rbegin(); cue != cues.rend(); ++cue) {
        if (cue->start <= peakFrame && peakFrame < cue->start + LengthOf(*cue)) {
            report.peakClips.push_back(cue->clip);
        }
    }
    for (const Cue& cue : cues) {
        Judge(cue, report);
    }
    std::ranges::sort(report.groups, std::ranges::greater(), &Group::loudest);
    return report;
}

void MixRecording::Judge(const Cue& cue, Report& report) {
    const float seconds = static_cast<float>(cue.start) / RATE;
    if (!cue.isPlayed) {
        report.faults.push_back(
            fmt::format("{} was started at {:.2f} s but never played", cue.clip, seconds));
        return;
    }
    const float level = LoudnessOf(cue);
    const float around = LoudnessAround(cue);
    // In a mix of -20 dB a cue at -36 is lost and one at -34 is not. A cue gets one of these
    // faults at most, and with either it still enters its group below.
    if (level < INAUDIBLE) {
        report.faults.push_back(
            fmt::format("{} at {:.2f} s is too quiet to hear ({:.1f} dB)", cue.clip, seconds, level));
    } else if (level < around - MASKED) {
        report.faults.push_back(fmt::format("{} at {:.2f} s is lost under the mix ({:.1f} dB against {:.1f})",
                                            cue.clip, seconds, level, around));
    }

    auto group = std::ranges::find(report.groups, cue.clip, &Group::clip);
    if (group == report.groups.end()) {
        group = report.groups.insert(
            group, {.clip = cue.clip, .loudest = level, .quietest = level, .against = around});
    }
    ++group->count;
    group->loudest = std::max(group->loudest, level);
    // A new group gets here too, as its quietest is this very level. On a tie the later cue's
    // surroundings are kept.
    if (level <= group->quietest) {
        group->quietest = level;
        group->against = around;
    }
}

// The clip's own loudness, played at the cue's gain. Pitch moves it little, so it is left out.
float MixRecording::LoudnessOf(const Cue& cue) {
    const Channels& samples = Samples(cue.clip);
    // A gain multiplies samples, so in decibels it is added: a clip of -12 dB at gain 0.5 comes to
    // about -18.
    return synth::Loudness(samples) + synth::ToDecibels(cue.gain);
}

size_t MixRecording::LengthOf(const Cue& cue) {
    // A higher pitch uses the samples up faster: 48000 of them at pitch 2 last 24000 frames.
    return static_cast<size_t>(static_cast<float>(Samples(cue.clip).front().size()) / cue.pitch);
}

float MixRecording::LoudnessAround(const Cue& cue) {
    const size_t frames = LengthOf(cue);
    // Cut to what was recorded: a cue of 500 frames with 300 left gets 300. The inner min keeps
    // the unsigned subtraction from wrapping below 0.
    const Channels around =
        Stretch(cue.start, std::min(frames, mix.size() / 2 - std::min(cue.start, mix.size() / 2)));
    // With nothing recorded after its start, a cue cannot count as lost under the mix: it would
    // have to be below -60 dB, and Judge calls that too quiet first.
    return around.front().empty() ? INAUDIBLE : synth::Loudness(around);
}

Channels MixRecording::Stretch(size_t start, size_t frames) const {
    Channels channels(2, std::vector<float>(frames));
    // No range is checked here, so callers must keep start + frames within the recording.
    for (size_t i = 0; i < frames; ++i) {
        channels[0][i] = mix[(start + i) * 2];
        channels[1][i] = mix[(start + i) * 2 + 1];
    }
    return channels;
}

const Channels& MixRecording::Samples(const std::string& clip) {
    // Each clip is read from disk on its first use and kept. The reference handed out stays valid
    // as more clips are added, since a std::map does not move its entries.
    auto [entry, isNew] = clips.try_emplace(clip);
    if (isNew) {
        entry->second = ToChannels(WavFile::Read(AudioClip::Find(clip).Path()));
    }
    return entry->second;
}

} // namespace tools
