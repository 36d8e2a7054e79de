/*
 * Opens the SDK's exit dialog or, failing that, switches on the panels found under the canvases.
 */
#include "game/publishing/sdk/PayManager.h"

#include "engine/ui/Canvas.h"

namespace game::Zq {
namespace {

// A direct child comes before any deeper one.
Node* FindChild(const Node& parent, std::string_view name) {
    Node* found = parent.Find(name);
    // Goes depth first: the whole subtree of the first child is searched before the second child
    // is looked at.
    for (int i = 0; !found && i < parent.ChildCount(); ++i) {
        found = FindChild(parent.Child(i), name);
    }
    return found;
}

} // namespace

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        return;
    }
    for (const Canvas* canvas : Scene::Root().GetAllInChildren<Canvas>(Search::INCLUDE_INACTIVE)) {
        if (Node* panel = FindChild(canvas->Owner(), "ExitPanel")) {
            panel->SetActive(true);
        }
    }
}

} // namespace game::Zq
