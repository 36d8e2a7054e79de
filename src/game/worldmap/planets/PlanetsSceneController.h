#pragma once

#include "engine/base/Signal.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/worldmap/planets/MapEffects.h"
#include "game/worldmap/planets/PlanetScene.h"

namespace game {

class CoreBoostedLvlController;

// The 3D side of the map: a ring of planets that turns to bring one to the front. It also tells the other
// screens what is unlocked and where the next fight takes place.
class PlanetsSceneController : public Component {
public:
    using Planets = std::array<Ref<PlanetScene>, MyFirebaseRemoteConfig::prices_medals_planets.size()>;

    static inline Ref<PlanetsSceneController> inst;

    void Bind(Fields& fields) override;
    void Init();

    // Opens on the last unlocked planet that was in front.
    void ShowPlanets(bool toggleImmediately);
    void HidePlanets();
    // Shown, and not turning.
    bool IsIdle() const { return flowChecker.IsOn(); }

    // Ignored unless it is idle.
    void TogglePlanet(PlanetScene& target);
    void TogglePlanet(bool right) { TogglePlanet(current->Neighbour(right)); }

    const Planets& planets() const { return ring; }
    PlanetScene& currPlanet() const { return *current; }
    PlanetScene& currUnlockedPlanet() const { return *lastUnlocked; }
    PlanetScene& GetPlanetByType(PlanetType type) const { return *ring.at(static_cast<size_t>(type)); }
    // Where the last mission was fought.
    Background& GetCurrentBG() const;

    PlanetScene* FindNextPlanetToUnlock() const;
    bool CanUnlockNewPlanet() const;
    bool OnUnlockPressed();

    // Gives a pack to each unlocked planet that has no open mission. Returns whether the front one got one.
    bool CheckAndFixMissions(bool needToHideMissions);
    // Marks the mission as won, and returns whether that has finished the front planet's pack.
    bool CheckStartLastCompleteMissionFX(MissionID mission, Action onComplete);
    // Returns the colour that the banner should take.
    int StartNewMissionsPackFX();

    // False when nothing changes, as when no marker of the front planet can be weakened.
    bool ToggleWeakenSights(bool toggleOn);

    Atmosphere GetAtmosphere() const;
    const HardnessScale& hardnessScale() const { return hardness; }
    MapEffects& effects() const { return *mapEffects; }
    // Points the node's +z at the camera, upright on the map.
    void FaceCamera(Node& node) const;

private:
    // A league fight is set on the current planet, on one of its backgrounds once it is unlocked.
    void DressLeagueArena() const;

    Subscription leagueFight;
    void LoadFrontPlanet();
    void TurnRing(float progress);

    Planets ring;
    Ref<Node> circleTransform;
    MissionBoard::Templates templates;
    Easing curvePlanetsRotate;
    HardnessScale hardness;
    Ref<MapEffects> mapEffects;
    Ref<CoreBoostedLvlController> coreBoostedLvlController;
    float rotatorTime = 0.3f;

    Ref<PlanetScene> current;
    Ref<PlanetScene> lastUnlocked;
    FlowChecker flowChecker; // Flowing on while the ring turns.
    bool weakenMode_toggleOn = false;
    Vec3 rotatorRotFrom{0};
    Vec3 rotatorRotDiff{0};
    TweenValue tweenRotator{1, [this](float v) { TurnRing(v); }, Easing::InOutQuad};
};

} // namespace game
