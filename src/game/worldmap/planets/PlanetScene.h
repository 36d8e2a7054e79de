#pragma once

#include "game/battle/backgrounds/Background.h"
#include "game/worldmap/missions/MissionBoard.h"
#include "game/worldmap/planets/PlanetLock.h"

namespace game {

// One planet of the map. Locked, it spins and wears a badge; unlocked and in front, it stands still under its
// markers and turns to a new side with every pack. Its model is built when the map is first opened.
class PlanetScene : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(const MissionBoard::Templates& templates, const Easing& curvePlanetsRotate);

    // Before the map is shown.
    void Prepare();
    void Select();
    void Unselect();

    // While the ring turns: the planet does not turn with it, and its model comes to its saved side.
    void KeepRotation() { Owner().SetRotation(rotStd); }
    void FollowRing(float progress);

    // Makes a new pack if no mission is open, and returns whether it did.
    bool CheckAndFixMissionPointers(bool needToHide);
    void CreateNewMissionsPack() { board.CreateNewMissionsPack(); }
    void RotateToNewMissionsPack(float delay);

    // False unless it is locked, in front and affordable. The points are not spent.
    bool OnUnlockPressed();

    PlanetType planetType() const { return type; }
    bool unlocked() const { return isUnlocked; }
    int costPlanetPointsToUnlock() const;
    bool IsAffordable() const;
    PlanetLock* planetLock() const { return lock; }
    PlanetScene& Neighbour(bool right) const { return right ? *rightPlanet : *leftPlanet; }
    Vec3 rotatorRotOnThis() const { return ringAngles; }

    const MissionBoard::Pointers& list_pointers() const { return board.pointers(); }
    bool HasOpenMission() const { return board.HasOpenMission(); }

    int GetRandomBackgroundID() const;
    // The first one for an id that it lacks.
    Background& GetBackgroundByID(int id) const;

private:
    void Update() override;

    void UpdateModelRotToStd(float fraction);
    void LoadRotation();
    float SaveNewRotation();
    void SetModelAngle(float degrees);
    void EndTurn();

    PlanetType type = PlanetType::EARTH;
    std::vector<Ref<Background>> backgrounds;
    EnemyController::Enemies enemies;
    std::string modelFile;
    Ref<Node> modelTransform;
    Ref<Node> pointersHolder;
    Ref<PlanetLock> lock;
    Ref<PlanetScene> leftPlanet;
    Ref<PlanetScene> rightPlanet;
    Vec3 ringAngles{0};
    float rotSpeed = 25;

    MissionBoard board;
    Ref<Node> model;
    bool isUnlocked = false;
    bool selected = false;
    Quat rotStd;
    float rotation = 0; // The saved side, like the next two in degrees about the model's axis.
    float rotModelFrom = 0;
    float rotModelDiff = 0;
    TweenValue tween_rotateAndShowNewMissionsPack{1.6f, [this](float v) { UpdateModelRotToStd(v); }};
};

} // namespace game
