/*
 * Plays a generated one-second sine through a loopback mixer and measures the peak and frequency
 * of the samples that come back. Sound time moves on when a test calls Listen, directly or through
 * Hear, so the seconds listened to decide which sounds are still going. Peaks are divided by the
 * tone's own level, which turns them into gains that can be set against volumes. The test without
 * a device reads the call log instead.
 */
#include <filesystem>
#include <fstream>
#include <numbers>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/BusLimiter.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/CallLog.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int RATE = Mixer::LOOPBACK_RATE;
// A quarter of full scale leaves headroom for sums: the highest gain measured here, 2.5, peaks at
// 0.625, where the limiter does not yet turn the mix down.
constexpr float TONE_LEVEL = 0.25f;
// One cycle is 2.5 ms, so 0.05 s holds exactly 20. Another frequency could put staggered starts
// out of phase, and their gains would no longer add up.
constexpr float TONE_HERTZ = 400;
// A bound on gain, not on samples: times TONE_LEVEL it is 2.5e-5, less than one step of a 16-bit
// sample.
constexpr float SILENT = 1e-4f;

// Has one sound, "tone", which lasts a second, and listens to the mix.
class AudioTest : public EngineTest {
protected:
    // The order matters: the file must exist and the folder must be set before Find looks for
    // "tone" there.
    AudioTest() {
        WavFile wav{.sampleRate = RATE};
        for (int i = 0; i < RATE; ++i) {
            const double wave = std::sin(2 * std::numbers::pi * TONE_HERTZ * i / RATE);
            wav.samples.push_back(static_cast<int16_t>(wave * TONE_LEVEL * INT16_MAX));
        }
        wav.Write(folder.Path() / "tone.wav");
        AudioClip::SetFolder(folder.Path());
        tone = AudioClip::Find("tone");
        Audio::Attach(Mixer::OpenLoopback());
    }

    // With the default fields the source has no clip of its own, which is enough for PlayOneShot,
    // as that is handed one.
    AudioSource& Source(const std::string& fields = "{}") {
        return *Build("AudioSource: " + fields).Get<AudioSource>();
    }

    // Lets 0.05 s pass for changes to settle, then hears 0.2 s.
    static std::vector<float> Hear() {
        Audio::GetMixer()->Listen(0.05f);
        return Audio::GetMixer()->Listen(0.2f);
    }
    // Hearing uses up sound: each call moves the mix on by 0.25 s, a quarter of the tone at pitch
    // 1.
    static float HearGain() { return PeakOf(Hear()) / TONE_LEVEL; }
    static float HearPitch() { return FrequencyOf(Hear(), RATE) / TONE_HERTZ; }

    TemporaryFolder folder;
    AudioClip tone;
};

TEST_F(AudioTest, ACueIsHeardAtTheAskedGainAndPitch) {
    struct Case {
        float volume, pitch, listener;
    };
    AudioSource& source = Source();
    // Volume and listener multiply, and may pass 1 on the way: 3.3 * 0.5 is a gain of 1.65. At
    // pitch 3.5 the tone lasts 1 / 3.5 = 0.286 s, just longer than the 0.25 s that Hear takes, so
    // a higher pitch would run out while being measured.
    for (const Case& asked : {Case{1, 1, 1}, {0.4f, 0.5f, 0.5f}, {3.3f, 1.5f, 0.5f}, {2, 3.5f, 1}}) {
        Audio::SetListenerVolume(asked.listener);
        // The cue of the case before has most of its second left and would mix into this one.
        source.Stop();
        source.SetPitch(asked.pitch);
        source.PlayOneShot(tone, asked.volume);
        const std::vector<float> heard = Hear();
        EXPECT_NEAR(PeakOf(heard) / TONE_LEVEL, asked.volume * asked.listener, 0.02f);
        EXPECT_NEAR(FrequencyOf(heard, RATE) / TONE_HERTZ, asked.pitch, 0.02f);
    }
}

TEST_F(AudioTest, OneShotsOverlapAndFollowTheirSource) {
    AudioSource& source = Source("{volume: 0.5}");
    source.PlayOneShot(tone, 1);
    Audio::GetMixer()->Listen(0.05f); // A whole number of the tone's cycles, so that the two add up.
    source.PlayOneShot(tone, 2);
    // Source volume 0.5 times the sum of both shots, 1 + 2.
    EXPECT_NEAR(HearGain(), 1.5f, 0.02f);
    // Muting must not end the shots: the same two are heard again after it, at the new pitch. All
    // the listening here stays within their one second.
    source.SetMuted(true);
    EXPECT_LT(HearGain(), SILENT);
    source.SetMuted(false);
    source.SetPitch(1.25f);
    EXPECT_NEAR(HearPitch(), 1.25f, 0.02f);
}

// Equal waves started at once would double, as when one blast hits several parts of the same stuff.
TEST_F(AudioTest, OneShotsOfAClipStartedTogetherSoundOnceAtTheLouderGain) {
    AudioSource& source = Source();
    AudioSource& other = Source();
    source.PlayOneShot(tone, 0.4f);
    other.PlayOneShot(tone, 0.7f);
    source.PlayOneShot(tone, 0.2f);
    // The loudest request wins, whatever the order and whichever source asked: the sum would be
    // 1.3 and the last request 0.2.
    EXPECT_NEAR(HearGain(), 0.7f, 0.02f);

    // Lets the joined shot run out, so that the loop and its one-shot are measured alone: 1 + 1 =
    // 2.
    Audio::GetMixer()->Listen(1);
    AudioSource& loop = Source("{clip: tone, loop: true, autoplay: true}");
    loop.PlayOneShot(tone, 1);
    EXPECT_NEAR(HearGain(), 2, 0.02f) << "a loop is never joined";
}

// As when every bullet of a burst lands: the tails of a clip started over and over would pile up.
TEST_F(AudioTest, AClipStartedOverAndOverSoundsThreeTimesAtMost) {
    AudioSource& source = Source();
    for (int i = 0; i < 6; ++i) {
        source.PlayOneShot(tone, 0.5f);
        Audio::GetMixer()->Listen(0.05f); // A whole number of the tone's cycles, so that they add up.
    }
    // Three of the six at 0.5 each; all of them would give 3.
    EXPECT_NEAR(HearGain(), 1.5f, 0.02f);

    // By now 0.55 s have passed, 220 whole cycles, so the loop starts in phase with the three
    // shots and adds its full gain: 1.5 + 1.
    Source("{clip: tone, loop: true, autoplay: true}");
    EXPECT_NEAR(HearGain(), 2.5f, 0.02f) << "a loop is not one of them";
}

TEST_F(AudioTest, ALoopGoesOnUntilItsNodeIsDeactivated) {
    AudioSource& source = Source("{clip: tone, loop: true, autoplay: true}");
    // Two and a half lengths of the clip, so a sound that did not loop would be over.
    Audio::GetMixer()->Listen(2.5f);
    EXPECT_NEAR(HearGain(), 1, 0.02f);
    Audio::SetListenerVolume(0);
    EXPECT_LT(HearGain(), SILENT);
    // Back to full, so that the silence below can come from the inactive node alone.
    Audio::SetListenerVolume(1);

    source.Owner().SetActive(false);
    source.Play();
    source.PlayOneShot(tone);
    EXPECT_LT(HearGain(), SILENT);
}

TEST_F(AudioTest, EveryPauseHoldsASoundWhereItIs) {
    AudioSource& source = Source("{clip: tone}");
    // Three ways to pause, which must act alike. For the source's own, Play has two jobs: it
    // starts a finished sound and resumes a paused one.
    const std::function<void(bool)> pauses[] = {
        [&](bool paused) { paused ? source.Pause() : source.Play(); },
        [&](bool paused) { Audio::SetPaused(paused); },
        [&](bool paused) { engine.SetPaused(paused); },
    };
    for (const auto& setPaused : pauses) {
        source.Play();
        // The sums: 0.7 s before the pause and 0.25 s after it make 0.95, so the tone still
        // sounds. Another 0.1 s takes it past its end. Had it run on through the pause, it would
        // be silent at the first check; had it restarted, it would be heard at the last.
        Audio::GetMixer()->Listen(0.7f);
        setPaused(true);
        EXPECT_LT(HearGain(), SILENT);
        Audio::GetMixer()->Listen(1);
        setPaused(false);
        EXPECT_NEAR(HearGain(), 1, 0.02f);
        Audio::GetMixer()->Listen(0.1f);
        EXPECT_LT(HearGain(), SILENT) << "it began again";
    }
}

TEST_F(AudioTest, TheEndOfTheGlobalPauseBringsLoopsButNoBacklog) {
    Audio::SetPaused(true);
    AudioSource& source = Source("{clip: tone, loop: true, autoplay: true}");
    // Asked for during the pause, this shot is dropped, not kept for later: afterwards the gain is
    // the loop's 1, not 3.
    source.PlayOneShot(tone, 2);
    EXPECT_LT(HearGain(), SILENT);
    Audio::SetPaused(false);
    EXPECT_NEAR(HearGain(), 1, 0.02f);
}

TEST_F(AudioTest, AFloodOfOneShotsNeitherClipsNorEndsTheMusic) {
    Source("{clip: tone, loop: true, autoplay: true}");
    AudioSource& effects = Source();
    // Four clips under different names, because shots of one clip started together merge into one.
    // Four at gain 3 peak at 0.75 each, far over the ceiling in sum.
    std::vector<AudioClip> blows;
    for (int i = 1; i <= 4; ++i) {
        std::filesystem::copy_file(tone.Path(), folder.Path() / fmt::format("blow{}.wav", i));
        blows.push_back(AudioClip::Find(fmt::format("blow{}", i)));
    }
    for (int i = 0; i < 200; ++i) {
        effects.PlayOneShot(blows[i % blows.size()], 3);
    }
    const std::vector<float> heard = Hear();
    EXPECT_LE(PeakOf(heard), BusLimiter::CEILING);
    EXPECT_GT(PeakOf(heard), 0.8f);

    // Time for the blows to end and for the limiter to let go. A gain of 1 then shows that the
    // loop kept playing through the flood.
    Audio::GetMixer()->Listen(2);
    EXPECT_NEAR(HearGain(), 1, 0.02f) << "the music came back";
}

TEST_F(AudioTest, WithoutADeviceAudibleSoundsAreStillRecorded) {
    Audio::Attach(nullptr);
    CallLog::StartRecording();
    AudioSource& source = Source("{clip: tone, pitch: 1.5}");
    source.Play();
    source.PlayOneShot(tone, 2);
    // Neither a one-shot without a clip nor one from a muted source reaches the log, so two
    // entries remain of four calls.
    source.PlayOneShot({});
    source.SetMuted(true);
    source.PlayOneShot(tone);
    EXPECT_TRUE(source.IsStarted());
    EXPECT_THAT(CallLog::Take(),
                ElementsAre("sound tone volume 1 pitch 1.5", "sound tone volume 2 pitch 1.5"));
}

TEST_F(AudioTest, AnUnknownSoundFailsTheLoadButADamagedOneIsOnlySilent) {
    EXPECT_THAT(BuildError("name: horn\nAudioSource: {clip: honk}"),
                testing::AllOf(HasSubstr("node.yaml:2"), HasSubstr("no sound 'honk'")));

    // The clip was found while its file was whole, so the damage shows when its samples are read.
    // The temporary stream closes at the end of the statement, which puts the four bytes on disk
    // before the sound is played.
    std::ofstream(tone.Path()) << "RIFF";
    Source().PlayOneShot(tone);
    EXPECT_LT(HearGain(), SILENT);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("tone.wav")));
}

} // namespace
} // namespace engine
