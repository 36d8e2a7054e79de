#pragma once

#include "engine/platform/Preferences.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "playtest/Fights.h"
#include "support/GameTest.h"

namespace game {

// A fight past every lesson, against a sturdy robot that only strikes when it is told to.
class QuietFightTest : public GameTest {
protected:
    explicit QuietFightTest(desktop::Options options = {}) : GameTest(std::move(options)) {}

    void SetUp() override {
        Preferences::SetInt("s_id008", 4);
        for (const char* lesson : {"s_id02", "s_id02t", "s_id02iap", "s_id02upgr", "s_id02mrg", "s_id02pvp",
                                   "s_id02chg", "s_id02swrd"}) {
            Preferences::SetInt(lesson, 2);
        }
        driver.Wait(0.5f);
    }

    void BeginFight() {
        tools::StartFight(0, {.level = 30});
        AwaitState(GameStateType::ACTIVE);
        EnemyController::inst->SetBehaviourAllowed(false);
        driver.Wait(0.4f);
    }

    // The node of that name in the scene, or the one at `path` below it.
    static Node& At(std::string_view name, std::string_view path = {}) {
        Node* node = Scene::Root().FindDescendant(name);
        node = node && !path.empty() ? node->Find(path) : node;
        if (!node) {
            throw std::out_of_range(fmt::format("no node {}/{}", name, path));
        }
        return *node;
    }
};

} // namespace game
