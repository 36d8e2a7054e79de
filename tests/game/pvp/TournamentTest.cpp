#include "../worldmap/MapFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/pvp/tournament/Tournament_MainButton.h"

namespace game {
namespace {

// A player who has just reached level 6, with a pack of easy missions on Earth.
class TournamentTest : public MapFixture {
protected:
    explicit TournamentTest(desktop::Options options = {}) : MapFixture(std::move(options)) {
        Play("set s_id008 int 6");
        SavePack({1, 1, 1});
    }

    static const TournamentTable& Table() { return MedalTournament::inst->Table(); }

    void CloseIfOpen() {
        if (MedalTournament::inst->IsMenuActive()) {
            Play("wait 0.5\n tap closeTournament\n wait 0.5");
        }
    }
};

TEST_F(TournamentTest, ItOpensItselfWithThePlayerLastAndWinsRaiseTheRow) {
    Settle();
    EXPECT_TRUE(MedalTournament::inst->IsShown());
    EXPECT_EQ(Table().PlayerPlace(), 50);
    EXPECT_TRUE(driver.Sees("tournamentWindow"));
    EXPECT_TRUE(driver.Misfits().empty()) << testing::PrintToString(driver.Misfits());
    CloseIfOpen();

    StartMission(0);
    Win();
    EXPECT_EQ(Save::GetTournamentEarnedPP(), 11);
    Settle();
    CloseIfOpen();
    StartMission(1);
    Win();
    EXPECT_EQ(Save::GetTournamentEarnedPP(), 22);
    // Above every rival with as many points or fewer, whatever the dice gave them.
    const auto ahead = std::ranges::count_if(
        Table().Rows(), [](const TournamentRow& row) { return !row.isPlayer && row.ppAmount > 22; });
    EXPECT_EQ(Table().PlayerPlace(), ahead + 1);
    EXPECT_TRUE(Table().Rows()[Table().PlayerPlace() - 1].isPlayer);

    // The table reads back whole.
    const std::vector<TournamentRow> rows = Table().Rows();
    driver.Restart();
    Settle();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Table().Rows()[i].name, rows[i].name) << i;
        EXPECT_EQ(Table().Rows()[i].ppAmount, rows[i].ppAmount) << i;
    }
}

// Drawn frame by frame from the start, as a player sees it: the panel opens itself in the map's first second,
// long before the warm-up of all the screens would have come to it, and finds its pictures made.
TEST_F(TournamentTest, ThePanelThatOpensItselfFindsItsPicturesMade) {
    Window& window = driver.App().OpenWindow(Window::Kind::OFFSCREEN);
    int madeWhileOpen = 0;
    driver.ObserveFrames([&](auto) {
        driver.App().Draw();
        window.WaitUntilDrawn();
        if (MedalTournament::inst->IsMenuActive()) {
            madeWhileOpen += driver.App().GetRenderer().Stats().picturesMade;
        }
    });
    driver.WaitUntil([] { return MedalTournament::inst && MedalTournament::inst->IsShown(); }, "the panel",
                     5);
    driver.Wait(0.5f);
    driver.ObserveFrames(nullptr);
    EXPECT_EQ(madeWhileOpen, 0);
}

// The win that reaches level 6 starts the first tournament, which waits until the won marker is ticked off.
TEST_F(TournamentTest, TheFirstTournamentOpensOnlyOnceTheWonMissionIsTickedOff) {
    Play("set s_id008 int 5");
    Settle();
    ASSERT_EQ(Table().State(), TournamentState::COOLDOWN);
    StartMission(0);
    Win();
    driver.WaitUntil([] { return MedalTournament::inst->IsMenuActive(); }, "the tournament", 6);
    EXPECT_EQ(Table().State(), TournamentState::ACTIVE);
    EXPECT_TRUE(PlanetsMenu::inst->CanClick()) << "it came up over the celebration";
    EXPECT_EQ(Marker(0).state(), MissionPointerState::MISSION_COMPLETE);
}

// Fifty prizes start their idle motions as the panel opens, on the effects' dice: how often a player looks
// at the table changes nothing that the game draws.
TEST_F(TournamentTest, OpeningThePanelLeavesTheGamesDiceAlone) {
    Settle();
    CloseIfOpen();
    RandomStream expected = Random::Gameplay();
    MedalTournament::inst->ShowUp();
    ASSERT_TRUE(MedalTournament::inst->IsMenuActive());
    EXPECT_EQ(Random::Gameplay().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST_F(TournamentTest, AfterADayTheClaimPaysThePlaceAndTheButtonStaysAwayTwelveHours) {
    Settle();
    CloseIfOpen();
    Play("clock +24h\n wait 2");
    // The button's tick ends it and opens the panel for the claim.
    driver.WaitUntil([] { return MedalTournament::inst->IsShown(); }, "the claim", 3);
    EXPECT_EQ(Table().State(), TournamentState::CLAIM);
    const TournamentPrize prize = Table().Rows()[Table().PlayerPlace() - 1].prize;
    ASSERT_EQ(prize.prizeType, PrizeType::GOLDA);
    const int before = Save::golda;
    Play("wait 0.6\n tap claimTournament\n wait 3");
    EXPECT_EQ(Save::golda, before + prize.prizeAmount);
    EXPECT_EQ(Table().State(), TournamentState::COOLDOWN);
    EXPECT_FALSE(Tournament_MainButton::inst->IsShown());
    EXPECT_FALSE(driver.Sees("claimTournament"));

    Play("clock +11h\n tap tabShop\n wait 1\n tap tabMissions\n wait 2");
    EXPECT_FALSE(Tournament_MainButton::inst->IsShown());
    Play("clock +1h\n tap tabShop\n wait 1\n tap tabMissions\n wait 2");
    EXPECT_EQ(Table().State(), TournamentState::ACTIVE);
    EXPECT_TRUE(Tournament_MainButton::inst->IsShown());
    EXPECT_EQ(Save::golda, before + prize.prizeAmount);
}

// A clock set back before the start shows the whole day left, on the panel and on its button, until it has
// caught up with the start again.
TEST_F(TournamentTest, AClockSetBackShowsNoMoreThanADayLeft) {
    Settle();
    const Text& panel = Scene::Root().FindDescendant("tournamentTimer")->Require<Text>();
    const Text& button =
        Scene::Root().FindDescendant("tournamentButton")->Find("tournament/time")->Require<Text>();
    Play("clock -5h\n wait 2");
    EXPECT_EQ(panel.GetText(), "24:00:00");
    EXPECT_EQ(button.GetText(), "24:00:00");
    Play("clock +5h\n wait 2");
    EXPECT_THAT(button.GetText(), testing::StartsWith("23:59:5"));
}

TEST_F(TournamentTest, TheBotClaimsAFinishedTournamentAndPlaysOn) {
    Settle();
    Play("clock +25h");
    tools::Bot(driver).PlayUntil([] { return Table().State() == TournamentState::COOLDOWN; });
    EXPECT_GT(Save::golda, 0);
    tools::Bot(driver).PlayToLevel(Save::level + 1);
}

class TournamentButtonTest : public TournamentTest, public testing::WithParamInterface<int> {
protected:
    TournamentButtonTest() : TournamentTest({.screenSize = Vec2(GetParam(), 1080)}) {}
};

// The cog's list unfolds down the right edge, above the button rather than over its labels.
TEST_P(TournamentButtonTest, TheCogsListOpensClearOfIt) {
    Settle();
    CloseIfOpen();
    Play("tap optionsCog\n wait 1");
    EXPECT_TRUE(driver.Sees("vibrationSwitch"));
    EXPECT_TRUE(driver.Sees("tournamentButton"));
    EXPECT_THAT(driver.Misfits(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Widths, TournamentButtonTest, testing::Values(486, 540, 810));

} // namespace
} // namespace game
