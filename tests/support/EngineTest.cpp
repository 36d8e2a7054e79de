/*
 * Runs an engine for tests, turning logged faults into failures, building nodes from YAML text and
 * passing time in whole frames.
 */
#include "support/EngineTest.h"

#include "engine/base/FatalError.h"
#include "engine/data/Content.h"
#include "engine/math/Random.h"

namespace engine {

EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view line) {
          // An expected fault falls through to the next branch and is kept in errors.
          if (level == LogLevel::FAULT && !expectsFaults) {
              ADD_FAILURE() << line;
          } else if (level >= LogLevel::ERROR) {
              errors.emplace_back(line);
          }
      }) {
    Content::SetRoot(CINDERGALE_TEST_ASSETS);
    Random::Seed(1);
}

Node& EngineTest::Build(std::string yaml, Node* parent) {
    Content::Define("test/node", std::move(yaml));
    return Scene::Instantiate("test/node", parent);
}

std::string EngineTest::BuildError(std::string yaml) {
    try {
        Build(std::move(yaml));
    } catch (const FatalError& error) {
        return error.what();
    }
    return "";
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.Step(FRAME);
    }
}

void EngineTest::Pass(float seconds) {
    // Rounded to the nearest frame: 0.1 s makes 6 frames, while 0.005 s is 0.3 of one and makes
    // none.
    Frames(RoundToInt(seconds / FRAME));
}

} // namespace engine
