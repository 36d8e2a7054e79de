#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Data.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoad.h"

namespace engine {

// The one tree of nodes, which it owns, and the loading of scene files into it.
class Scene {
public:
    static Node& Root();

    // Builds the node that a content file or template describes, under `parent` or else the root.
    static Node& Instantiate(std::string_view name, Node* parent = nullptr);
    static Node& Instantiate(const Data& data, Node* parent = nullptr);

    // The first active node of that name, or at that path from such a node ("Canvas/hud").
    static Node* Find(std::string_view path);

    template <class T>
    static T* Find(Search search = Search::ACTIVE_ONLY) {
        return Root().GetInChildren<T>(search);
    }

    // To the first active node of that name. Returns whether anything understood it.
    static bool SendMessage(std::string_view nodeName, std::string_view message, std::string_view argument);

    // Asks for the content file `name` to replace everything that is not kept across loads. Nothing
    // changes during the call; a later request replaces an earlier one.
    static std::shared_ptr<SceneLoad> Load(std::string name);
    static const std::string& CurrentName();
    static void KeepAcrossLoads(Node& node);

    // Holds game time and every per-frame call and routine outside `overlay`, with a pause notice, as a
    // phone does while another program is in front. The overlay runs on unscaled time; destroying it resumes
    // too.
    static void SuspendAllBut(Node& overlay);
    static void Resume();
    static bool IsSuspended();
    static bool IsSuspended(const Node& node);

    // From the quit notice on. Nothing should be created then.
    static bool IsQuitting();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static Node& Allocate(std::string name);
    static void Bury(Node& node);
    static void Bury(std::unique_ptr<Component> component);
    static void FreeBuried();

    static void AdvanceLoad();
    static void DestroyAllButKept(const Node& incoming);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void Clear();
};

} // namespace engine
