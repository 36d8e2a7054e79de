/*
 * Checks what the player hears and feels, in two ways. Some tests record a scripted fight or a few
 * taps, or listen to a loopback mixer, and judge levels and cues. The others empty the driver's
 * log of calls, act, and compare the sound and vibrate entries that follow with an exact list.
 * Settings written through PlayerPrefsController outlive a reopening of the game, and tests that
 * listen after one attach a mixer again.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "support/GameTest.h"
#include "support/Hearing.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SoundTest : public GameTest {
protected:
    explicit SoundTest(desktop::Options options = {}) : GameTest(std::move(options)) {}

    // Lets the start-up and its calls pass.
    void Settle() {
        driver.Wait(1);
        // The calls taken here are thrown away, so the next TakeCalls returns just what the test
        // itself set off.
        driver.TakeCalls();
    }

    // Looked up anew on each call, so it still fits after the game is reopened; the game must have
    // a sound player by then.
    static SoundPlayer& Player() { return *SoundPlayer::inst(); }

    // The game's peak level over the second after its next frames.
    float Hear() {
        driver.Step(3);
        // A tenth of a second is drawn and dropped first, so that the tail of what sounded before
        // a change of setting does not count in the peak.
        Audio::GetMixer()->Listen(0.1f);
        return PeakOf(Audio::GetMixer()->Listen(1));
    }
};

// One scripted fight: the name becomes part of the test's name, the script is played while
// recording, and each cue must turn up among the clips in the report.
struct FightMix {
    const char* name;
    const char* script;
    std::vector<std::string> cues;
};

class FightMixTest : public SoundTest, public testing::WithParamInterface<FightMix> {};

// The whole mix of a fight, from the music of the menu through blows, blocks and the enemy's attacks to
// the knock-out and the end panel. Ordinary play keeps under the ceiling by itself: the bus limiter only
// catches the odd moment when many loud cues meet.
TEST_P(FightMixTest, NeverReachesFullScaleAndEveryCueInItIsHeard) {
    const engine::TemporaryFolder folder;
    driver.StartRecording(folder.Path() / "fight.wav");
    Play(GetParam().script);
    const tools::MixRecording::Report report = driver.StopRecording();

    EXPECT_THAT(report.faults, IsEmpty());
    EXPECT_LT(report.peak, 0.95f);
    // The limit grows with the length of the fight: in one of 30 seconds the limiter may work for
    // less than 3 seconds in all.
    EXPECT_LT(report.limitedSeconds, report.seconds / 10);
    EXPECT_LT(report.deepestCut, 3);
    std::vector<std::string> heard;
    std::ranges::transform(report.groups, std::back_inserter(heard), &tools::MixRecording::Group::clip);
    // A superset will do, since a fight also plays clips that its case does not list.
    EXPECT_THAT(heard, testing::IsSupersetOf(GetParam().cues));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "fight.wav"));
}

// GoogleTest builds the test names from the last argument, so each case needs a name of its own
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fights, FightMixTest,
    testing::Values(
        FightMix{"won", "wait 1\n fight 1\n autofight\n wait 6", {"music", "swing", "fists", "win"}},
        FightMix{"herd", "wait 1\n fight 14\n autofight\n wait 6", {"small_enemy_destroy", "corium"}},
        // The casings tinkle under the roar, and every bullet's hit is a hit of the enemy's.
        FightMix{"minigun",
                 "set s_id008 int 20\n set s_id085_8 int 1\n set s_id016_8 int 1000\n set s_id015_1 int 8\n"
                 "set s_id0155_1 int 0\n wait 1\n fight 6\n autofight\n wait 6",
                 {"minigun_fire", "ghost_hit", "casing_1"}},
        FightMix{"lost",
                 "wait 1\n fight 100 60\n autofight careless\n wait 8",
                 {"boss_roar", "player_knock_out", "defeat"}}),
    [](const testing::TestParamInfo<FightMix>& info) { return std::string(info.param.name); });

TEST_F(SoundTest, ATapIsHeardOverTheMusic) {
    const engine::TemporaryFolder folder;
    driver.StartRecording(folder.Path() / "taps.wav");
    Play(
        "set s_id008 int 7\n wait 3\n tap tabShop\n wait 1.5\n tap tabInventory\n wait 1.5\n tap "
        "tabMissions\n wait 1");
    const tools::MixRecording::Report report = driver.StopRecording();
    // Compares the quietest playing of each clip, so even the weakest click has to stand out. A
    // clip that never sounded counts as -100, which makes a missing click fail the comparison.
    const auto loudness = [&](std::string_view clip) {
        const auto group = std::ranges::find(report.groups, clip, &tools::MixRecording::Group::clip);
        return group == report.groups.end() ? -100.0f : group->quietest;
    };
    EXPECT_GT(loudness("btn_click"), loudness("music") + 2);
}

TEST_F(SoundTest, MusicPlaysUntilSoundIsSwitchedOffAndStaysOffAfterARestart) {
    Audio::Attach(Mixer::OpenLoopback());
    EXPECT_GT(Hear(), 0.1f);
    PlayerPrefsController::WriteSound(false);
    // The bang is asked for while sound is off, so the silence that follows covers effects as well
    // as music.
    Player().PlayBang();
    EXPECT_LT(Hear(), 1e-4f);

    driver.Reopen();
    Audio::Attach(Mixer::OpenLoopback());
    EXPECT_LT(Hear(), 1e-4f);
    PlayerPrefsController::WriteSound(true);
    EXPECT_GT(Hear(), 0.1f);
}

TEST_F(SoundTest, TheMusicSettingLeavesEffectsAlone) {
    Settle();
    PlayerPrefsController::WriteMusic(false);
    // The music setting is tried through a restart: the game comes up with it already off, and
    // silence before the bang shows that no music was started.
    driver.Reopen();
    Audio::Attach(Mixer::OpenLoopback());
    EXPECT_LT(Hear(), 1e-4f);
    Player().PlayBang();
    EXPECT_GT(Hear(), 0.1f);
}

TEST_F(SoundTest, AClickVibratesWhateverTheSoundSettingIs) {
    Settle();
    Player().PlayButtonClick();
    EXPECT_THAT(driver.TakeCalls(), ElementsAre("sound btn_click volume 1 pitch 1", "vibrate(11)"));
    // With sound off the click still vibrates; it takes the vibration setting to silence that half
    // too.
    PlayerPrefsController::WriteSound(false);
    Player().PlayButtonClick();
    EXPECT_THAT(driver.TakeCalls(), ElementsAre("vibrate(11)"));
    PlayerPrefsController::WriteVibro(false);
    Player().PlayButtonClick();
    EXPECT_THAT(driver.TakeCalls(), IsEmpty());
}

TEST_F(SoundTest, WhooshesAreThinnedOutInRealTime) {
    Settle();
    Time::SetScale(0.1f);
    // Asks at frames 0, 4 and 8 with volumes 1, 5 and 9, so the volume tells which request got
    // through. The one at frame 4 comes too soon and is dropped, the one at frame 8 is played. At
    // a tenth of full speed those eight frames are less than one frame of game time, so a gap
    // counted in game time would have dropped the last one too.
    for (int frame = 0; frame <= 8; frame += 4) {
        Player().PlayWzhooh(static_cast<float>(1 + frame));
        driver.Step(4);
    }
    EXPECT_THAT(driver.TakeCalls(),
                ElementsAre("sound wzhooh volume 1 pitch 1", "sound wzhooh volume 9 pitch 1"));
}

TEST_F(SoundTest, AHerdDestroyedAtOnceGivesOneBurstAndOneHit) {
    Settle();
    // Five deaths in the same frame: the repeats of both the burst and the hit are swallowed.
    for (int i = 0; i < 5; ++i) {
        Player().PlaySmallEnemyDmg(true);
    }
    EXPECT_THAT(driver.TakeCalls(), ElementsAre("sound small_enemy_destroy volume 2.3 pitch 1.4",
                                                StartsWith("sound small_enemy_dmg_")));
}

TEST_F(SoundTest, AMissingClipOrChannelPlaysNothing) {
    Settle();
    Player().PlayGlassBreak(99, 1);
    Player().PlaySoundFX({}, 1, 0, 1);
    // The clip exists here, so it is the channel, 3 or -1, that has to be turned down without a
    // fault.
    Player().PlaySoundFX(AudioClip::Find("bang"), 1, 3, 1);
    Player().PlaySoundFX(AudioClip::Find("bang"), 1, -1, 1);
    EXPECT_THAT(driver.TakeCalls(), IsEmpty());
}

TEST_F(SoundTest, AnAnimationEventPlaysItsCue) {
    Settle();
    Scene::Instantiate(Data::Parse("{name: gunner, SoundEvents: {}}", "test"));
    EXPECT_TRUE(Scene::SendMessage("gunner", "PlayPistolShoot", ""));
    // SendMessage returns false for a message that nothing on the node answers, and no sound comes
    // of it.
    EXPECT_FALSE(Scene::SendMessage("gunner", "PlayDead", ""));
    EXPECT_THAT(driver.TakeCalls(), ElementsAre(StartsWith("sound pistol_shoot")));
}

TEST_F(SoundTest, ADroppedPulseIsNotDelayedAndASilencedOneStillCounts) {
    Settle();
    PlayerPrefsController::WriteVibro(false);
    // Silenced by the setting, yet it takes the time slot, so pulse 2 is dropped although
    // vibration is on again by then.
    VibrationUnit::VibrateSmart(1);
    PlayerPrefsController::WriteVibro(true);
    VibrationUnit::VibrateSmart(2);
    float ownStamp = 0;
    // A caller with its own stamp is not held back by the shared one, so 3 gets through at the
    // same moment. A tenth of a second later 4 is still inside its half second, while the shared
    // gap has passed and 5 is let through.
    VibrationUnit::VibrateSmart(3, ownStamp, 0.5f);
    driver.Wait(0.1f);
    VibrationUnit::VibrateSmart(4, ownStamp, 0.5f);
    VibrationUnit::VibrateSmart(5);
    EXPECT_THAT(driver.TakeCalls(), ElementsAre("vibrate(3)", "vibrate(5)"));
}

TEST_F(SoundTest, TheSecondPulseOfADefeatWaitsForGameTime) {
    Settle();
    // With game time stopped, a whole second of waiting brings just the first pulse. The second
    // comes within 0.15 seconds once time runs again.
    Time::SetScale(0);
    VibrationUnit::VibrateLevelLost();
    driver.Wait(1);
    EXPECT_THAT(driver.TakeCalls(), ElementsAre("vibrate(25)"));
    Time::SetScale(1);
    driver.Wait(0.15f);
    EXPECT_THAT(driver.TakeCalls(), ElementsAre("vibrate(50)"));
}

class DevelopmentSoundTest : public SoundTest {
protected:
    // The same start-up with the development option set; a click then gives its sound but no
    // pulse.
    DevelopmentSoundTest() : SoundTest({.isDevelopment = true}) {}
};

TEST_F(DevelopmentSoundTest, NothingVibrates) {
    Settle();
    Player().PlayButtonClick();
    EXPECT_THAT(driver.TakeCalls(), ElementsAre(StartsWith("sound btn_click")));
}

} // namespace
} // namespace game
