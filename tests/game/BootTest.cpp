#include "engine/render/Renderer.h"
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

// Pictures are made on first need, so a broken one on a screen that no other test opens shows only here.
TEST_F(BootTest, EveryPictureOfTheGameCanBeMade) {
    driver.Wait(1);
    driver.TakeErrors();
    engine::Renderer::RequestWarmUp(engine::Scene::Root());
    driver.Picture();
    driver.Step();
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace game
