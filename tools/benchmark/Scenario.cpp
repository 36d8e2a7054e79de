#include "benchmark/Scenario.h"

#include "engine/scene/Scene.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/herd/SmallEnemyAbstract.h"
#include "playtest/Driver.h"
#include "playtest/Fights.h"
#include "playtest/Script.h"
#include "playtest/Targets.h"
#include "playtest/autoplay/Bot.h"

namespace tools {
namespace {

using namespace engine;

constexpr int SLEEPER_COUNT = 20'000;
constexpr const char* OPEN_MAP = "set s_id008 int 4\n set s_id02t int 2\n set s_id02iap int 1";
constexpr const char* PLAY_BUTTON = "buttonPlay";

auto Script(const std::string& script) {
    return [script](Driver& driver) { RunScript(driver, script); };
}

// Leads from the saved values to the first frame in which a player can press the target, so that the
// start-up time holds whatever the game itself shows on its way there, such as a menu that slides in, and
// no time that a script would add.
auto StartAt(const std::string& save, const std::string& target) {
    return [save, target](Driver& driver) {
        RunScript(driver, save);
        driver.WaitUntil(
            [&] {
                try {
                    LocateTarget(target);
                    return true;
                } catch (const PlaytestError&) {
                    return false;
                }
            },
            target);
    };
}

// Has work to do in every frame that reaches it.
class Turner : public Component {
    void Update() override { Owner().SetLocalAngles(Owner().LocalAngles() + UP_AXIS); }
};

// They have been active once, as a pool's objects have, so the engine has met them.
void AddSleepers(Driver& driver) {
    driver.Boot();
    Node& pool = Scene::Root().AddChild("pool");
    for (int i = 0; i < SLEEPER_COUNT; ++i) {
        pool.AddChild("sleeper").Add<Turner>();
    }
    driver.Step();
    for (Node* sleeper : pool.Children()) {
        sleeper->SetActive(false);
    }
}

// From the lead-in to the curtain. The saved level rises, so only the first round has the lesson, and the
// later ones end on the victory panel.
void FightFirstEnemy(Driver& driver) {
    StartFight(0, {});
    Bot(driver).PlayToLevel(SavedLevel() + 1);
}

// Past every lesson, which would hold up a fight, with every tab open, and a level short of the one at which
// the tournament pops up.
constexpr const char* MENUS_OPEN =
    "set s_id008 int 5\n set s_id02 int 2\n set s_id02t int 2\n set s_id02iap int 2\n"
    " set s_id02upgr int 2\n set s_id02mrg int 2\n set s_id02pvp int 2";
// The tabs slide in together.
constexpr const char* TAB_BAR = "tabMissions";

constexpr int HERD = 14;
constexpr size_t LARGEST_HERD = 18;

// A herd of the largest size, from its arrival through a while of attacks to its last explosion, at a
// mission level low enough for the player to live through it. The seed is the first under which the draw
// of its size comes out largest.
void FightLargestHerd(Driver& driver) {
    const game::FightSetup setup{.level = 1, .missionHardType = game::MissionHardType::HARD};
    auto& herd = static_cast<game::SmallEnemiesHerd&>(game::EnemyController::inst->GetEnemyByID(HERD));
    uint64_t seed = 0;
    do {
        Random::Seed(++seed);
        game::EnemyController::inst->PrepareForPlanetMission(herd, setup);
    } while (herd.EnemiesCurr().size() < LARGEST_HERD);
    Random::Seed(seed);
    StartFight(HERD, setup);
    RunScript(driver,
              "until attackRight 10\n wait 6\n enemy fall\n until 放弃 10\n wait 0.5\n tap 放弃\n wait 3");
}

// A tab of the main menu, from its opening until the missions come back.
Scenario Menu(const std::string& name, const std::string& tab) {
    return {.name = name,
            .prepare = StartAt(MENUS_OPEN, tab),
            .round = Script(fmt::format("tap {}\n wait 3\n tap tabMissions\n wait 1", tab))};
}

constexpr int ENEMY_COUNT = 15;
constexpr float PVP_HARDNESS = 0.5f;
constexpr const char* ARRIVE_AND_FALL =
    "until attackRight 10\n wait 3\n enemy fall\n until 放弃 10\n wait 0.5\n tap 放弃\n wait 3";

// Every tab of the main menu and the settings, each opened for the first time.
std::vector<FirstSight> FirstScreens() {
    std::vector<FirstSight> sights;
    for (const char* tab : {"tabInventory", "tabLootBoxes", "tabPvp", "tabShop", "tabMissions"}) {
        sights.push_back({tab, Script(fmt::format("tap {}\n wait 2", tab))});
    }
    // Last, as it stays open.
    sights.push_back({"settings", Script("tap optionsCog\n wait 0.5\n tap optionsCog\n wait 2")});
    return sights;
}

// Every enemy and the league's robot, each fought for the first time, from the press of the button.
std::vector<FirstSight> FirstEnemies() {
    std::vector<FirstSight> sights;
    sights.reserve(ENEMY_COUNT + 1);
    for (int id = 0; id < ENEMY_COUNT; ++id) {
        sights.push_back({fmt::format("enemy{}", id), [id](Driver& driver) {
                              StartFight(id, {.level = 1});
                              RunScript(driver, ARRIVE_AND_FALL);
                          }});
    }
    sights.push_back({"pvp_robot", [](Driver& driver) {
                          StartPvPFight(PVP_HARDNESS);
                          RunScript(driver, ARRIVE_AND_FALL);
                      }});
    return sights;
}

} // namespace

std::vector<Scenario> AllScenarios() {
    return {
        {.name = "start", .prepare = StartAt("", PLAY_BUTTON), .round = Script("wait 3")},
        // Inactive objects are free if this one's times are those of the one above.
        {.name = "start_with_sleepers", .prepare = AddSleepers, .round = Script("wait 3")},
        {.name = "showcase",
         .scene = "scenes/showcase",
         .prepare = Script("wait 0"),
         .round = Script("wait 3")},
        {.name = "first_fight", .prepare = StartAt("", PLAY_BUTTON), .round = FightFirstEnemy},
        {.name = "herd",
         .prepare = StartAt(MENUS_OPEN, TAB_BAR),
         .round = FightLargestHerd,
         .roundsForMemory = 20},
        {.name = "map",
         .prepare = StartAt(OPEN_MAP, "rightArrow"),
         .round = Script("wait 1\n tap rightArrow\n wait 1")},
        Menu("inventory", "tabInventory"),
        Menu("loot_boxes", "tabLootBoxes"),
        Menu("league", "tabPvp"),
        // Its board, which pops up over the menu soon after the start, has the most rows and texts of any
        // screen.
        {.name = "tournament",
         .prepare = StartAt("set s_id008 int 10\n set s_id02 int 2\n set s_id02t int 2\n set s_id02iap int 2",
                            TAB_BAR),
         .round = Script("wait 3")},
        {.name = "first_screens", .prepare = StartAt(MENUS_OPEN, TAB_BAR), .sights = FirstScreens()},
        {.name = "first_enemies", .prepare = StartAt(MENUS_OPEN, TAB_BAR), .sights = FirstEnemies()},
        {.name = "shop",
         .prepare = StartAt("set s_id008 int 4\n set s_id02t int 2\n set s_id02iap int 1", "tabShop"),
         .round = Script("tap tabShop\nwait 4\ntap tabMissions\nwait 1")},
    };
}

} // namespace tools
