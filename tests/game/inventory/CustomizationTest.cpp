/*
 * Plays the customization menu through scripted taps, drags and videos, and compares what is on
 * show with what is saved and worn. A test that needs saved values writes them first and then
 * opens the menu or boots, so that the game starts from them. Results are read from Prefs, from
 * the menu's cells and from two robots, the fighter that goes into battle and the mannequin in the
 * menu. A restart in the middle tells what was saved from what was merely in memory.
 */
#include "InventoryFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/player/PlayerController.h"
#include "game/player/robot/PlayerRobot.h"
#include "playtest/Fights.h"

namespace game {
namespace {

using enum CustomizationType;

class CustomizationTest : public InventoryFixture {
protected:
    void OpenMenu() {
        OpenInventory();
        Play("tap sprayButton\nwait 0.6");
    }

    static Node& Fighter() { return PlayerController::inst->playerRobot()->Owner(); }
    static Node& Mannequin() { return *PlayerCustomizer::inst->Owner().Find("mannequin"); }
    // Returns a copy, so a colour taken earlier can still be compared once the fighter has been
    // repainted.
    static Color PaintOfFighter() { return *Fighter().Require<Material>().Style().palette->Find("main"); }
    static int Worn(CustomizationType kind) {
        return PlayerCustomizer::inst->GetSelectedOutfitIdOfType(kind);
    }
};

TEST_F(CustomizationTest, ABoughtColourIsCheeredAndWornInTheNextFightAndAfterARestart) {
    SaveMoney(250, 0);
    OpenMenu();
    const Color original = PaintOfFighter();
    driver.Tap("colorsTab");
    ExpectSoundLayout();
    Play("tap color1/unlock\nwait 0.2");
    EXPECT_EQ(Prefs::golda, 0);
    EXPECT_THAT(std::string(Mannequin().Require<Animator>().StateName()), testing::StartsWith("admire"));
    const Color bought = PaintOfFighter();
    EXPECT_NE(bought, original);

    // Going to color0 and back shows that a bought colour is put on again by a plain tap, with no
    // unlock.
    Play("tap color0\ntap color1\ntap tabMissions\nwait 1\nfight 0\nwait 4");
    ASSERT_EQ(tools::CurrentState(), GameStateType::ACTIVE);
    EXPECT_FALSE(Mannequin().IsActive());
    EXPECT_EQ(PaintOfFighter(), bought);

    driver.Restart();
    EXPECT_EQ(PaintOfFighter(), bought);
    EXPECT_TRUE(CustomizationMenu::inst->GetCell(COLOR, 1)->IsUnlocked());
}

TEST_F(CustomizationTest, AnAttachmentForCoresGoesBackToTheFighterWithTheMenu) {
    // The attachment costs 60: 70 cores before, 10 after.
    Preferences::SetInt("s_id011cor", 70);
    OpenMenu();
    Play("tap attachment5/unlock\npress 270,800\ndrag 100 0\nrelease\nwait 0.4");
    EXPECT_EQ(Prefs::cores, 10);
    EXPECT_LT(Tween::GetRotation(Mannequin()).y, -30);
    // The same node moves from the mannequin to the fighter as the menu closes, so this reference
    // serves on both sides of that. Its world scale has to be read before the close, while it
    // still hangs under a parent scaled by 3.
    const Node& coils = *Mannequin().FindDescendant("module5");
    EXPECT_EQ(coils.Parent()->LocalScale(), Vec3(3));
    const Vec3 sizeOnTheMannequin = coils.WorldScale();

    Play("tap customizationMenu/close\nwait 0.7");
    EXPECT_TRUE(InventoryMenu::inst->flowChecker().IsOn());
    EXPECT_FALSE(Mannequin().IsActive());
    EXPECT_TRUE(coils.IsActive() && coils.IsInside(Fighter()));
    EXPECT_NEAR(coils.Position().y, 2.7f, 0.3f);
    EXPECT_NEAR(glm::distance(coils.WorldScale(), sizeOnTheMannequin), 0, 0.01f) << "as large on both robots";
}

TEST_F(CustomizationTest, AnOutfitThatIsTooDearLeadsToTheShopAndCostsNothing) {
    SaveMoney(299, 0);
    OpenMenu();
    Play("tap attachment1/unlock\nwait 1");
    EXPECT_EQ(Prefs::golda, 299);
    EXPECT_EQ(Worn(ATTACH), 0);
    EXPECT_TRUE(IAP_Controller::inst->flowChecker().IsOn());
}

TEST_F(CustomizationTest, VideosAddUpOverARestartAndOnlyWatchedOnesCount) {
    OpenMenu();
    // Two videos are needed. The skipped one adds nothing and the watched one makes 1/2; had both
    // counted, the outfit would be unlocked here already.
    Play("video skip\ntap attachment2/unlock\nwait 0.5\nvideo watch\ntap attachment2/unlock\nwait 3.3");
    EXPECT_THAT(driver.Texts(), testing::IsSupersetOf({"再1个广告解锁!", "1/2"}));

    driver.Restart();
    OpenMenu();
    Play("tap attachment2/unlock\nwait 3.3");
    EXPECT_EQ(Worn(ATTACH), 2);
    EXPECT_FALSE(CustomizationMenu::inst->HasAtLeastOneUnseenSkin());

    Play("video none\ntap attachmentsTab");
    EXPECT_FALSE(driver.Sees("attachment4"));
}

TEST_F(CustomizationTest, EveryKindReportsItsReadyVideoWhateverItsCellsCost) {
    // In the format string the doubled braces stand for single ones, so "buff_qrtb" gives
    // TJCustomEvent("ad_video_ready", {ad_pos: buff_qrtb}).
    const auto reported = [](const char* position) {
        return testing::HasSubstr(
            fmt::format(R"(TJCustomEvent("ad_video_ready", {{ad_pos: {}}}))", position));
    };
    OpenMenu();
    EXPECT_THAT(Play("calls"), reported("buff_qrtb"));
    EXPECT_THAT(Play("tap facesTab\n calls"), reported("fast_qrtb"));
    EXPECT_THAT(Play("tap colorsTab\n calls"), reported("skin_qrtb"));
    // This relies on "calls" giving what came since the last time it was asked, as the first check
    // has already seen buff_qrtb reported.
    EXPECT_THAT(Play("video none\n tap attachmentsTab\n calls"), testing::Not(reported("buff_qrtb")));
}

// The promo that the VIP outfits point to is one the player can see.
TEST_F(CustomizationTest, AVipOutfitOpensTheVipPanel) {
    OpenMenu();
    const std::string cell = CustomizationMenu::inst->GetSubscriptionCell(ATTACH).Owner().Name();
    Play(fmt::format("press attachment4\ndrag 0 600\nrelease\nwait 1\ntap {}/unlock\nwait 1", cell));
    EXPECT_TRUE(driver.Sees("vipPanel"));
}

TEST_F(CustomizationTest, TheCatalogueIsWholeAndASavedIdOutsideItMeansTheDefault) {
    // One id too high, one negative and one far too high, saved before the boot that has to
    // replace each with 0.
    Prefs::SetSelectedOutfitIdOfType(ATTACH, 99);
    Prefs::SetSelectedOutfitIdOfType(FACE, -3);
    Prefs::SetSelectedOutfitIdOfType(COLOR, 10'000);
    driver.Boot();

    const CustomizationMenu& menu = *CustomizationMenu::inst;
    for (const CustomizationType kind : {ATTACH, FACE, COLOR}) {
        EXPECT_EQ(Worn(kind), 0);
        EXPECT_TRUE(menu.GetCell(kind, 0)->IsUnlocked());
        EXPECT_FALSE(menu.GetSubscriptionCell(kind).IsUnlocked());
        EXPECT_EQ(menu.GetCell(kind, 99), nullptr);
        // An id past the end gives no cell, but -1 still gives one of the right kind.
        EXPECT_EQ(menu.GetCell(kind, -1)->customizationType(), kind);
        for (CustomizationCell* cell : menu.GetCellsOfType(kind)) {
            cell->EquipModule(true);
            EXPECT_TRUE(cell->IsEquipped());
        }
    }
}

// The fighter waits out of sight while the menu is open: what stands on the screen is the robot on show.
TEST_F(CustomizationTest, TheRobotOnShowIsTheOneJudgedOnTheScreen) {
    OpenMenu();
    Play("wait 1");
    EXPECT_THAT(driver.Misfits(), testing::IsEmpty());
    Mannequin().SetLocalPosition(Mannequin().LocalPosition() + Vec3(30, 0, 0));
    EXPECT_THAT(driver.Misfits(), testing::ElementsAre(testing::HasSubstr("the robot")));
}

TEST_F(CustomizationTest, TheNameIsCutBetweenCharactersAndNeverEmpty) {
    std::string name;
    for (int letter = 0; letter < 35; ++letter) {
        name += "机";
    }
    Preferences::SetText("plr_03382", "A");
    OpenMenu();

    // Ended while the field is still rising.
    driver.Tap("playerName");
    // Backspace removes the only letter, so Enter confirms an empty name and "YOU" is saved
    // instead.
    driver.PressKey(Key::BACKSPACE);
    driver.PressKey(Key::ENTER);
    driver.Wait(0.5f);
    EXPECT_EQ(Preferences::GetText("plr_03382"), "YOU");

    Play("tap playerName\nwait 0.3\ntype " + name + "\ntap 20,700\nwait 0.3");
    // Of the 35 characters typed after "YOU", 32 are kept. substr counts bytes, hence the factor
    // of strlen, which is 3 in UTF-8.
    EXPECT_EQ(Preferences::GetText("plr_03382"), "YOU" + name.substr(0, 32 * std::strlen("机")));
}

} // namespace
} // namespace game
