/*
 * Keeps the one tree of nodes and frees its members late. Allocate hands each node to an owning
 * map; Bury only queues nodes and components, and FreeBuried deletes them later, in an order that
 * lets destructors still reach their nodes. Load records a request, which AdvanceLoad builds under
 * an inactive holder and swaps in once allowed. Suspensions and other pauses share one counter, so
 * that overlapping ones give a single notice.
 */
#include "engine/scene/Scene.h"

#include <unordered_map>

#include "engine/base/Guard.h"
#include "engine/base/PerRun.h"
#include "engine/data/Content.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeLoader.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

struct State {
    std::unordered_map<Node*, std::unique_ptr<Node>> nodes;
    Node* root = nullptr;
    std::vector<Node*> buriedNodes;
    std::vector<std::unique_ptr<Component>> buriedComponents;
    std::vector<Ref<Node>> kept;
    std::shared_ptr<SceneLoad> load;
    std::string currentName;
    Ref<Node> overlay;
    bool isSuspended = false;
    int pauses = 0;
    bool isQuitting = false;
};

PerRun<State> state;

} // namespace

Node& Scene::Root() {
    if (!state->root) {
        state->root = &Allocate("");
        state->root->active = true;
    }
    return *state->root;
}

Node& Scene::Instantiate(std::string_view name, Node* parent) {
    return Instantiate(Content::Load(name), parent);
}

Node& Scene::Instantiate(const Data& data, Node* parent) {
    Node& node = NodeLoader::Load(data, parent ? *parent : Root(), false);
    node.RefreshActivity();
    return node;
}

Node* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    Node* found = nullptr;
    Root().Visit(Search::ACTIVE_ONLY, [&](Node& node) {
        // Visit goes on after a match, so `found` guards the first one. For "Canvas/hud" the slash
        // is at 6: a node named "Canvas" is asked for "hud", and if it has none, the next "Canvas"
        // gets its turn.
        if (!found && node.Name() == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? &node : node.Find(path.substr(slash + 1));
        }
    });
    return found;
}

bool Scene::SendMessage(std::string_view nodeName, std::string_view message, std::string_view argument) {
    Node* node = Find(nodeName);
    return node && node->SendMessage(message, argument);
}

std::shared_ptr<SceneLoad> Scene::Load(std::string name) {
    if (state->load && state->load->holder) {
        state->load->holder->Destroy();
    }
    return state->load = std::make_shared<SceneLoad>(std::move(name));
}

const std::string& Scene::CurrentName() {
    return state->currentName;
}

void Scene::KeepAcrossLoads(Node& node) {
    state->kept.emplace_back(&node);
}

void Scene::AdvanceLoad() {
    // This copy keeps the load alive once `state->load` is cleared below.
    const std::shared_ptr<SceneLoad> load = state->load;
    if (!load) {
        return;
    }
    // Built by the first call only; while activation is held back, the new scene waits here
    // inactive from call to call.
    if (!load->holder) {
        load->holder = &Root().AddChild("");
        load->holder->SetActive(false);
        NodeLoader::Load(Content::Load(load->name), *load->holder, true);
    }
    if (!load->isAllowed) {
        return;
    }
    // Taken out first, since the old scene may ask for yet another load as it goes.
    state->load = nullptr;
    DestroyAllButKept(*load->holder);
    // Name and flag are set before the new scene leaves its inactive holder, so code that runs as
    // it becomes active already sees them.
    state->currentName = load->name;
    load->isDone = true;
    // Must come before the holder is destroyed, or the new scene would go with it.
    load->holder->Child(0).SetParent(nullptr, false);
    load->holder->DestroyNow();
}

void Scene::DestroyAllButKept(const Node& incoming) {
    std::erase(state->kept, nullptr);
    const auto isKept = [](const Node* node) {
        return std::ranges::find(state->kept, node, &Ref<Node>::Get) != state->kept.end();
    };
    // A kept node below another kept one stays in place and travels with it. Any other is lifted
    // out first, or it would go down with a parent that is not kept.
    for (const Ref<Node>& node : std::vector(state->kept)) {
        const Node* keptAncestor = node->Parent();
        while (keptAncestor && !isKept(keptAncestor)) {
            keptAncestor = keptAncestor->Parent();
        }
        if (!keptAncestor) {
            node->SetParent(nullptr);
        }
    }
    for (Node* node : std::vector(Root().Children())) {
        if (!isKept(node) && node != &incoming) {
            node->DestroyNow();
        }
    }
}

void Scene::SuspendAllBut(Node& overlay) {
    state->overlay = &overlay;
    if (!std::exchange(state->isSuspended, true)) {
        NotifyPause(true);
    }
}

void Scene::Resume() {
    state->overlay = nullptr;
    if (std::exchange(state->isSuspended, false)) {
        NotifyPause(false);
    }
}

bool Scene::IsSuspended() {
    return state->overlay;
}

bool Scene::IsSuspended(const Node& node) {
    return state->overlay && !node.IsInside(*state->overlay);
}

bool Scene::IsQuitting() {
    return state->isQuitting;
}

void Scene::NotifyPause(bool paused) {
    // The window can be minimised during a suspension; the game hears of the outer pause only.
    const bool wasPaused = state->pauses > 0;
    // Suspending takes the count from 0 to 1 and sends a notice; minimising then makes it 2 and
    // restoring 1, both silently; resuming brings it to 0 and sends the second notice.
    state->pauses += paused ? 1 : -1;
    if (wasPaused == (state->pauses > 0)) {
        return;
    }
    for (Component* component : Root().GetAllInChildren<Component>()) {
        Guard([&] { component->OnPause(paused); }, [&] { return component->Describe(); });
    }
}

void Scene::NotifyQuit() {
    if (std::exchange(state->isQuitting, true)) {
        return;
    }
    for (Component* component : Root().GetAllInChildren<Component>()) {
        if (component->created) {
            component->Invoke(&Component::OnQuit);
        }
    }
}

Node& Scene::Allocate(std::string name) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* address = node.get();
    return *(state->nodes[address] = std::move(node));
}

void Scene::Bury(Node& node) {
    state->buriedNodes.push_back(&node);
}

void Scene::Bury(std::unique_ptr<Component> component) {
    state->buriedComponents.push_back(std::move(component));
}

void Scene::FreeBuried() {
    // A destroyed overlay leaves its Ref null, and the resume notice is then sent from here.
    // Without a suspension this does nothing.
    if (!state->overlay) {
        Resume();
    }
    // Destructors run below may bury more, which lands in the emptied lists and takes another
    // round.
    while (!state->buriedNodes.empty() || !state->buriedComponents.empty()) {
        // A node may have been given a child after it was destroyed.
        for (size_t i = 0; i < state->buriedNodes.size(); ++i) {
            // The outer loop indexes because `buriedNodes` may grow as children are destroyed; the
            // added ones are then visited in turn.
            for (Node* child : std::vector(state->buriedNodes[i]->children)) {
                child->Destroy();
            }
        }
        Lifecycle::Prune();
        Scheduler::Sweep();

        // Components go first, so that their destructors still find their nodes.
        const std::vector<Node*> nodes = std::exchange(state->buriedNodes, {});
        std::exchange(state->buriedComponents, {}).clear();
        for (Node* node : nodes) {
            std::exchange(node->components, {}).clear();
        }
        for (Node* node : nodes) {
            // All leave their parents before any is freed, since a parent may be erased ahead of
            // its child.
            node->LeaveParent();
        }
        for (Node* node : nodes) {
            state->nodes.erase(node);
        }
    }
}

void Scene::Clear() {
    state->isQuitting = true;
    while (Root().ChildCount() > 0) {
        Root().Children().back()->DestroyNow();
    }
    // Routines go before FreeBuried frees the nodes and components that they may refer to.
    Scheduler::Clear();
    FreeBuried();
}

} // namespace engine
