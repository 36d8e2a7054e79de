#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A scene on its way in. It is built at the start of the next frame, and replaces the current scene at
// the start of the first frame in which its activation is allowed.
class SceneLoad {
public:
    explicit SceneLoad(std::string name) : name(std::move(name)) {}

    void AllowActivation(bool allow) { isAllowed = allow; }
    bool IsBuilt() const { return isDone || holder; }
    bool IsDone() const { return isDone; }

private:
    friend class Scene;

    std::string name;
    Ref<Node> holder;
    bool isAllowed = true;
    bool isDone = false;
};

} // namespace engine
