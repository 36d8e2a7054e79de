#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemiesStructure.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "game/flow/Game.h"
#include "game/inventory/merge/MergeRules.h"
#include "game/player/PlayerController.h"
#include "game/worldmap/planets/PlanetScene.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "playtest/autoplay/Bot.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using tools::Scorecard;

class CampaignTest : public GameTest {
protected:
    CampaignTest() : GameTest({.scene = START_SCENE}) {}
};

// Days pass where a player would wait: for the patrol's cards, the tournament's end and the league's week.
constexpr const char* TWO_WEEKS = R"(autoplay 6
    clock +12h
    autoplay 15
    clock +12h
    autoplay 25
    clock +1d
    autoplay 40
    clock +1d
    autoplay 60
    clock +2d
    autoplay 80
    clock +2d
    autoplay 100
    clock +2d
    autoplay 120
    clock +2d
    autoplay 140)";

bool IsFifthPlanetOpen() {
    return PlanetsSceneController::inst->GetPlanetByType(PlanetType::ALIEN_3).unlocked();
}

TEST_F(CampaignTest, TheBotPlaysFromNothingToTheFifthPlanetByThePointerAlone) {
    Scorecard::Current().Take();
    Play(TWO_WEEKS);
    tools::Bot(driver).PlayUntil(IsFifthPlanetOpen);
    const Scorecard scores = Scorecard::Current().Take();

    EXPECT_EQ(PlayerPrefsController::tutorialLootBoxStage, 2);
    EXPECT_TRUE(PlayerPrefsController::tutorialIAP_Complete);
    EXPECT_TRUE(PlayerPrefsController::tutorialUpgradeComplete);
    // The merge lesson waits for three equal items, which two weeks of boxes and fights need not bring. Only
    // a merge takes items away, so three that the player ever had are still there.
    EXPECT_TRUE(PlayerPrefsController::tutorialMergeComplete || merge::MergeableItems().empty());
    EXPECT_TRUE(PlayerPrefsController::tutorialPvpComplete);
    EXPECT_GE(scores.Won(Scorecard::Kind::BOSS), 1) << scores.Describe();
    EXPECT_GE(scores.Fought(Scorecard::Kind::LEAGUE), 1) << scores.Describe();
    EXPECT_THAT(scores.Describe(), HasSubstr("claimed the tournament's prize"));
    EXPECT_THAT(scores.Describe(), HasSubstr("unlocked planet 5"));
}

// A herd whose survivors all sit out of a punch's reach, and can't come closer: no blow lands either way.
void StrandHerd(const SmallEnemiesHerd& herd) {
    for (const Ref<SmallEnemyAbstract>& member : herd.EnemiesCurr()) {
        if (member->IsCloseRange()) {
            member->Highlight(1);
            EnemyController::inst->DealDamage(100, false, -1);
            member->UnHighlight();
        }
    }
    for (SmallEnemiesStructure* structure : herd.Owner().GetAllInChildren<SmallEnemiesStructure>()) {
        if (structure->Owner().LocalPosition().z == SmallEnemiesStructure::CLOSE_POS_Z) {
            while (structure->GetFreeSeat() != nullptr) {
            }
        }
    }
}

// Past the lessons, in the game.
class GivingUpTest : public GameTest {
protected:
    GivingUpTest() {
        Preferences::SetInt("s_id008", 6);
        for (const char* tutorial :
             {"s_id02", "s_id02t", "s_id02iap", "s_id02upgr", "s_id02mrg", "s_id02pvp"}) {
            Preferences::SetInt(tutorial, 2);
        }
    }
};

TEST_F(GivingUpTest, TheBotGivesUpAFightThatItCannotWinAndPlaysOn) {
    driver.Boot();
    AwaitState(GameStateType::PREPARE);
    auto& herd = static_cast<SmallEnemiesHerd&>(
        tools::StartFight(SmallEnemiesHerd::inst->id(), {.missionHardType = MissionHardType::HARD}));
    AwaitState(GameStateType::ACTIVE);
    driver.Wait(3);
    StrandHerd(herd);
    // Nor do the shots from afar end it.
    driver.ObserveFrames([](std::chrono::nanoseconds /*stepTime*/) {
        if (PlayerController::inst) {
            PlayerController::inst->CalculateHealthArmorParams();
        }
    });

    Scorecard::Current().Take();
    tools::Bot bot(driver);
    bot.PlayUntil([] { return Scorecard::Current().Fought(Scorecard::Kind::MISSION) == 1; });
    const Scorecard scores = Scorecard::Current().Take();
    EXPECT_EQ(scores.Won(Scorecard::Kind::MISSION), 0);
    EXPECT_THAT(scores.Describe(), HasSubstr("gave up on enemy 14"));

    driver.ObserveFrames(nullptr);
    bot.PlayToLevel(PlayerPrefsController::level + 1);
}

TEST_F(CampaignTest, TheGameOutlastsAMonkeyAndCanStillBePlayed) {
    // Any frame may be the last before a crash: none may leave a purchase half made.
    Play("autoplay 4\n audit\n monkey 600\n restart");
    Play(fmt::format("autoplay {}", PlayerPrefsController::level + 1));
}

// The bot opens none of these, but a stray tap or the back key may have left one over the game.
TEST_F(CampaignTest, TheBotClosesWhatAStrayTapLeftOpenAndPlaysOn) {
    Play("autoplay 6");
    for (const char* stray :
         {"tap optionsCog\n wait 0.5\n tap optionsCog\n tap privacyPolicy", "back", "tap optionsCog"}) {
        Play(fmt::format("{}\n wait 0.5\n autoplay {}", stray, PlayerPrefsController::level + 1));
    }
}

} // namespace

} // namespace game
