#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace game {
namespace {

using BootTest = GameTest;

TEST_F(BootTest, TheGameStartsTwiceOnTheSameFolder) {
    for (int run = 0; run < 2; ++run) {
        driver.Wait(2);
        EXPECT_GT(engine::Scene::Root().ChildCount(), 0);
        driver.Reopen();
    }
}

} // namespace
} // namespace game
