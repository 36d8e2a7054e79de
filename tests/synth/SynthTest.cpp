/*
 * Checks sounds from their YAML recipe to the rendered samples and files. ReadRecipe turns text
 * into a Recipe, Master renders that into channels, and FindFaults, PeakOf and FrequencyOf judge
 * what came out. The first test takes the game's own recipes and sounds instead, and the last
 * follows which files a SoundFolder renders again as its recipes change.
 */
#include "engine/audio/AudioClip.h"
#include "engine/base/FatalError.h"
#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/Hearing.h"
#include "synth/Master.h"
#include "synth/Measure.h"
#include "synth/SoundFolder.h"

namespace tools::synth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SynthTest = engine::EngineTest;

Recipe ReadRecipe(const std::string& yaml) {
    // The name given here is the one that error messages carry, and
    // MistakesAreReportedWhereTheyWereWritten looks for it.
    return engine::Fields::Read<Recipe>(engine::Data::Parse(yaml, "recipe.yaml"));
}

// Both times are in seconds and must lie within the signal, since subspan checks nothing. The
// result is a view, so the signal has to outlive it.
std::span<const float> Stretch(const Signal& signal, float from, float seconds) {
    return std::span(signal).subspan(ToSamples(from), ToSamples(seconds));
}

TEST_F(SynthTest, NoSoundOfTheGameIsSilentClipsOrClicks) {
    const RecipeBook book = CollectRecipes();
    ASSERT_FALSE(book.empty());
    const SoundFolder folder(engine::AudioClip::Folder());
    for (const auto& [name, data] : book) {
        const bool loops = engine::Fields::Read<Recipe>(data).Loops();
        EXPECT_THAT(FindFaults(folder.Read(name), loops), IsEmpty()) << name << " at " << data.Where();
    }
}

TEST_F(SynthTest, FaultyRecipesAreNoticed) {
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{wave: noise, decay: 1, gain: 0}]", "silent"},
        {"{wave: noise, decay: 0.02, loudness: -6}", "clips"},
        {"{wave: sine, pitch: 333, hold: 0.3, decay: 0.0001}", "cut off"},
    };
    for (const auto& [yaml, fault] : cases) {
        EXPECT_THAT(FindFaults(Master(ReadRecipe(yaml)), false), testing::Contains(HasSubstr(fault))) << yaml;
    }
}

TEST_F(SynthTest, ALoopHasNoSeamEvenWhereItsWaveDoesNotFit) {
    // At this pitch one second holds 100.25 periods, so a wave left as it is would end a quarter
    // of a period away from its start.
    Channels loop = Master(ReadRecipe("{wave: sine, pitch: 100.25, loop: 1}"));
    EXPECT_EQ(loop[0].size(), SAMPLE_RATE);
    EXPECT_THAT(FindFaults(loop, true), IsEmpty());

    // Cut about half way, the wave no longer ends where it begins, and that has to be noticed.
    loop[0].resize(ToSamples(0.5025));
    EXPECT_THAT(FindFaults(loop, true), ElementsAre(HasSubstr("seam")));
}

TEST_F(SynthTest, ASoundComesOutAtItsLoudness) {
    // A full-scale sine near 1 kHz is the reference, at -3.
    const Channels sound =
        Master(ReadRecipe("{wave: sine, pitch: 1000, hold: 0.5, decay: 0.2, loudness: -23}"));
    // The loudness of -23 is 20 below the reference, whose peak is at 0 dB, so the peak belongs at
    // -20. The stretch from 0.1 to 0.3 s lies within the hold, before the decay sets in.
    EXPECT_NEAR(ToDecibels(engine::PeakOf(Stretch(sound[0], 0.1f, 0.2f))), -20, 0.3f);
}

TEST_F(SynthTest, AScoreIsPlayedInTuneAndInTime) {
    // At this tempo four steps are a second.
    const Signal tune = Master(ReadRecipe(R"(
        tempo: 60
        bars: 2
        phrases: {call: "A4:4 .:4"}
        layers: [{wave: sine, release: 0.05, notes: "call call-12 | C#5:2*2 call+7 ...."}]
    )"))[0];
    // The phrase is a second of A4 and a second of rest, first as written and then an octave
    // lower. The second bar has C#5 twice for half a second each, the phrase seven semitones up,
    // which is E5, and a second of rest: 16 steps in each bar.
    const float hertzBySecond[] = {440, 0, 220, 0, 554, 659, 0, 0};
    ASSERT_EQ(tune.size(), ToSamples(std::size(hertzBySecond)));
    for (size_t second = 0; second < std::size(hertzBySecond); ++second) {
        // Starts after the release of the note before and ends before the half second, where the
        // second C#5 is struck.
        const std::span<const float> heard = Stretch(tune, static_cast<float>(second) + 0.1f, 0.35f);
        const bool isRest = engine::PeakOf(heard) < 0.001f;
        // Over 0.35 s one period more or less shifts the count by nearly 3 Hz, which the tolerance
        // of 4 allows for.
        EXPECT_NEAR(isRest ? 0 : engine::FrequencyOf(heard, SAMPLE_RATE), hertzBySecond[second], 4) << second;
    }
}

TEST_F(SynthTest, MistakesAreReportedWhereTheyWereWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"{wave: saw, pitch: 100, decay: 1, lopass: 3}", "lopass"},
        {"{wave: saw, pitch: 100}", "needs a 'decay'"},
        {"{wave: saw, decay: 1}", "needs a 'pitch'"},
        {"{wave: saw, pitch: [9, 8@0.2, 7@0.1], decay: 1}", "later '@seconds'"},
        {"{wave: saw, pitch: 100, decay: 1, vowels: ay}", "the vowels are"},
        {"{wave: saw, decay: 1, notes: 'C4:16 | D4:15 |'}", "15 steps into bar 2"},
        {"{wave: saw, decay: 1, notes: H4}", "neither a note nor a phrase"},
        {"{wave: saw, decay: 1, notes: a, phrases: {a: C4 a}}", "contains itself"},
    };
    for (const auto& [layer, message] : cases) {
        // Puts the layer on the second line, which is the line that the error must name.
        const std::string yaml = fmt::format("layers:\n  - {}", layer);
        EXPECT_THAT([&] { ReadRecipe(yaml); }, testing::ThrowsMessage<engine::FatalError>(testing::AllOf(
                                                   HasSubstr("recipe.yaml:2"), HasSubstr(message))));
    }
}

TEST_F(SynthTest, OnlyWhatAChangeReachesIsRenderedAgain) {
    const engine::TemporaryFolder temp;
    const auto update = [&](const std::string& yaml) {
        engine::Content::Define("test/sounds", yaml);
        const engine::Data file = engine::Content::Load("test/sounds");
        RecipeBook book;
        for (const auto& [name, recipe] : file.Entries()) {
            book[name] = recipe;
        }
        return SoundFolder(temp.Path()).Update(book);
    };
    const std::string sounds = "hiss: {wave: noise, decay: 0.2}\nthud: {use: drum}\n";
    const std::string drum = "templates: {drum: {wave: sine, pitch: 90, decay: 0.2}}";
    const std::string longerDrum = "templates: {drum: {wave: sine, pitch: 90, decay: 0.3}}";

    EXPECT_THAT(update(sounds + drum), ElementsAre("hiss", "thud"));
    // The comment moves every recipe down a line but changes none, so nothing is rendered.
    EXPECT_THAT(update("# A comment\n" + sounds + drum), IsEmpty());
    // The change lies in the template alone and reaches thud through its use of drum.
    EXPECT_THAT(update(sounds + longerDrum), ElementsAre("thud"));
    // A file that has gone missing is rendered again although its recipe is the same.
    remove(temp.Path() / "hiss.wav");
    EXPECT_THAT(update(sounds + longerDrum), ElementsAre("hiss"));
    // With thud gone from the recipes nothing is rendered, but its file has to go too.
    EXPECT_THAT(update("hiss: {wave: noise, decay: 0.2}"), IsEmpty());
    EXPECT_FALSE(exists(temp.Path() / "thud.wav"));
}

} // namespace
} // namespace tools::synth
