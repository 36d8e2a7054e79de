/*
 * Drives the enemy's bar, the player's bar, the wind-up marks and the hit cross through their
 * singletons and reads the resulting images and texts from the scene. Tests of the enemy's bar
 * wait two more seconds after the fight has begun, so that its opening does not disturb what they
 * set. Many of the checks depend on how much time the earlier steps have used up.
 */
#include "QuietFightTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/battle/hud/HealthBar.h"
#include "game/battle/hud/Scope.h"

namespace game {
namespace {

class HudTest : public QuietFightTest {
protected:
    // A socket counts as lit while its first child is active, so each child of the row needs a
    // child of its own.
    static int LitMarks() {
        return std::ranges::count_if(At("marks").Children(),
                                     [](const Node* socket) { return socket->Child(0).IsActive(); });
    }
};

TEST(EnemyBarTest, TheNumberRoundsToEvenAndIsOnlyZeroWithNothingLeft) {
    // 0.004 of 100 is 0.4 points, which would round to 0, but an enemy with anything left shows at
    // least 1.
    EXPECT_EQ(HealthBar::ShownPoints(0.004f, 100), 1);
    EXPECT_EQ(HealthBar::ShownPoints(0, 100), 0);
    // Halves go to the even neighbour: 0.5 of 5 is 2.5 and shows 2, while 0.5 of 7 is 3.5 and
    // shows 4.
    EXPECT_EQ(HealthBar::ShownPoints(0.5f, 5), 2);
    EXPECT_EQ(HealthBar::ShownPoints(0.5f, 7), 4);
}

TEST_F(HudTest, HitsAddUpInOneTextThatLivesOneSecondFromTheFirst) {
    BeginFight();
    driver.Wait(2); // The bar grows in after the fight's banner.
    const std::pair<HitKind, const char*> hits[] = {
        {HitKind::PLAIN, "-10"}, {HitKind::CRITICAL, "-20 击中弱点!"}, {HitKind::STUNNED, "-30 击退!"}};
    const auto& text = At("enemyHealthBar").FindDescendant("damage")->Require<Text>();
    for (const auto& [kind, expected] : hits) {
        // Each hit is worth 10 and the text shows the sum so far, with the words of the latest
        // kind.
        HealthBar::inst->SetVal(0.5f, true, 10, kind);
        driver.Wait(0.3f);
        EXPECT_TRUE(text.IsLive());
        EXPECT_EQ(text.GetText(), expected);
    }
    // The three waits made 0.9 s, so this passes one second from the first hit. Had a later hit
    // started the time anew, the text would still be live.
    driver.Wait(0.15f);
    EXPECT_FALSE(text.IsLive());

    // A hit after the text has gone begins a new sum, 7 and not 37.
    HealthBar::inst->SetVal(0.4f, true, 7, HitKind::PLAIN);
    EXPECT_EQ(text.GetText(), "-7");
}

TEST_F(HudTest, MarksCountAWindUpAndGoOutWhenTheEnemyIsIdleAgain) {
    BeginFight();
    driver.Wait(2); // The end of its taunt would put the marks out.
    HealthBar::inst->SetProgress(true, 1);
    EXPECT_EQ(LitMarks(), 1);
    driver.Wait(0.7f);
    EXPECT_EQ(LitMarks(), 4);
    HealthBar::inst->SetProgress(false, 0);
    driver.Wait(0.3f);
    EXPECT_EQ(LitMarks(), 0);

    EnemyController::inst->Strike(DamageType::SIMPLE);
    driver.WaitUntil([] { return LitMarks() == 5; }, "all five marks", 3);
    driver.WaitUntil([] { return LitMarks() == 0; }, "the marks to go out", 3);

    HealthBar::inst->HideDown(0.1f);
    driver.Wait(0.2f);
    HealthBar::inst->SetProgress(true, 1);
    EXPECT_EQ(LitMarks(), 0);
}

TEST_F(HudTest, HiddenMarksDropTheirWindUpAndTheNextOneShowsThemAgain) {
    BeginFight();
    driver.Wait(2);
    HealthBar::inst->SetProgress(true, 1);
    driver.Wait(0.3f);
    HealthBar::inst->SetFightProgressUiVis(false);
    // Longer than the rest of the wind-up would take, so no lit mark afterwards means it was
    // dropped and did not run on unseen.
    driver.Wait(0.8f);
    EXPECT_FALSE(At("marks").IsActive());
    HealthBar::inst->SetFightProgressUiVis(true);
    EXPECT_EQ(LitMarks(), 0) << "the hidden wind-up went no further";

    HealthBar::inst->SetFightProgressUiVis(false);
    HealthBar::inst->SetProgress(true, 1);
    EXPECT_EQ(LitMarks(), 1);
}

TEST_F(HudTest, HealthBlinksFromAFifthDownAndNotInTheNextFight) {
    BeginFight();
    // Compares two colours 0.1 s apart. The wait also gives the bar's own 0.1 s move time to
    // finish.
    const auto blinks = [&] {
        const Image& line = At("playerHud", "shaken/health/fill").Require<Image>();
        const Color before = line.GetColor();
        driver.Wait(0.1f);
        return line.GetColor() != before;
    };
    HUD_HealthBar_new& hud = *HUD_HealthBar_new::inst;
    hud.GoHealthPercent(0.21f, 0.1f);
    EXPECT_FALSE(blinks());
    hud.GoHealthPercent(0.2f, 0.1f);
    EXPECT_TRUE(blinks());

    // The knock-out reports the last hit after the bar has been told to go.
    hud.Hide();
    hud.GoHealthPercent(0, 1);
    driver.Wait(1);
    // The next fight opens with full health, so a blink left from the 0 reported above must be
    // gone, and armour of 0 has no line at all.
    hud.Show(1, 0, false);
    EXPECT_FALSE(blinks());
    EXPECT_FALSE(At("playerHud", "shaken/armour").IsActive());
}

TEST_F(HudTest, EachLineAndItsTrailCanBeSetAlone) {
    BeginFight();
    const auto amount = [](std::string_view path) { return At("playerHud", path).Require<Image>().Amount(); };
    HUD_HealthBar_new& hud = *HUD_HealthBar_new::inst;
    hud.SetHealthPercent(0.5f, false);
    hud.SetArmorPercent(0.7f, true);
    // With false only the fill moves and the trail stays at 1; with true the trail is put at the
    // new amount as well.
    EXPECT_EQ(amount("shaken/health/fill"), 0.5f);
    EXPECT_EQ(amount("shaken/health/trail"), 1);
    EXPECT_EQ(amount("shaken/armour/trail"), 0.7f);

    // The next hit shrinks the trail from where it was put.
    hud.SetHealthPercent(0.8f, true);
    hud.GoHealthPercent(0.4f, 0.1f);
    driver.Wait(0.1f);
    EXPECT_LT(amount("shaken/health/trail"), 0.8f);
    EXPECT_GT(amount("shaken/health/trail"), 0.4f);

    hud.SetHealthColor(0);
    EXPECT_EQ(At("playerHud", "shaken/health/fill").Require<Image>().GetColor(), Color::WHITE);
}

TEST_F(HudTest, TheHitCrossKeepsTheStrongestColourUntilItHasFaded) {
    const Image& cross = At("hitCross").Require<Image>();
    Scope::inst->ShowHitCross(HitCrossMode::KNOCK_OUT);
    driver.Wait(0.5f);
    // The knock-out's red is still fading, so a plain hit must not turn it white. Once the cross
    // has gone, the same call gives white.
    Scope::inst->ShowHitCross(HitCrossMode::HIT);
    EXPECT_EQ(cross.GetColor(), (Color{1, 0, 0, 1}));

    driver.Wait(0.8f);
    EXPECT_FALSE(cross.IsLive());
    Scope::inst->ShowHitCross(HitCrossMode::HIT);
    EXPECT_EQ(cross.GetColor().WithAlpha(1), Color::WHITE);
}

} // namespace
} // namespace game
