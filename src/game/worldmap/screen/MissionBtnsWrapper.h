#pragma once

#include "game/worldmap/missions/MissionRules.h"
#include "game/worldmap/weaken/WeakenProjectile.h"

namespace game {

class MissionPointer;
class MyButton;

// The buttons that lie unseen over the front planet's open missions, or over its lock badge, and the
// projectile that flies to a marker which is weakened from the map.
class MissionBtnsWrapper : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();
    void Deact() { projectile->Deact(); }

    bool weakenAnimationActive() const { return projectile->IsFlying(); }

private:
    void LateUpdate() override;

    // Lays a child over a thing of the 3D scene, or switches it off when there is none.
    void Cover(Node& cover, const Node* thing) const;
    void OnMarkerPressed(int pointerID);
    void StartEnemyWeaken(MissionPointer& pointer);

    std::array<Ref<MyButton>, mission_rules::MARKERS_PER_PLANET> missionPointersBtns;
    Ref<MyButton> planetLockBtn;
    Ref<WeakenProjectile> projectile;
    Ref<Node> trans_launchPos;

    Ref<MissionPointer> mPointer_toWeaken;
};

} // namespace game
