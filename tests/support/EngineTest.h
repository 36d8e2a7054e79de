#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// A running engine with an empty scene, no window and no save file. A logged fault fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();

    // Builds the node that `yaml` describes, as the file assets/test/node.yaml.
    Node& Build(std::string yaml, Node* parent = nullptr);

    // The message with which Build fails; empty if it does not.
    std::string BuildError(std::string yaml);

    void Frames(int count = 1);
    void Pass(float seconds);

    std::vector<std::string> errors; // Lines of the error log.
    bool expectsFaults = false;      // Counts faults among them, in place of failing.

private:
    Log::Listener listener;

protected:
    Engine engine; // Last, so that the scene goes before what it may still report to.
};

} // namespace engine
