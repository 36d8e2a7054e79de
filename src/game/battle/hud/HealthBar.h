#pragma once

#include "game/core/values/FightTypes.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace game {

class DamageText;
class TrailingBar;
class WindUpMarks;

// The one bar that floats above the current enemy and faces the camera: its health, the damage of the
// last hits, who it is, and how far it has wound up a strike.
class HealthBar : public Component {
public:
    static constexpr float POINTS = 100; // On the bar, to a unit of health.

    static inline Ref<HealthBar> inst;

    // The number on the bar, which only reads 0 when nothing at all is left.
    static int ShownPoints(float percent, float hpMax);

    void Bind(Fields& fields) override;

    void ShowUp(bool pvp, Node* target, Vec3 offset, float newHpMax, float val, bool vip, bool boss);
    void HideDown(float time);
    void SetUnvisible();
    // Puts the wind-up marks out, and shows or hides their row.
    void SetFightProgressUiVis(bool vis);

    void SetVal(float percent, bool hit, float damage, HitKind dmgType);

    // Lights the marks over a wind-up of `time` seconds, or clears them.
    void SetProgress(bool up, float time);

private:
    void OnCreate() override;
    void LateUpdate() override;

    // The bar grows in once the fight's banner has gone, which shows where the bar stands.
    Routine GrowAfterTheBanner();
    void FollowTarget();
    void FaceCamera(const Camera& camera);
    void Grow(float shown);
    void Shake(float progress);

    Ref<Node> billboard;
    Ref<Node> shaken;
    Ref<TrailingBar> bar;
    Ref<Text> tmpMain;
    Ref<DamageText> damageText;
    Ref<WindUpMarks> marks;
    Ref<Text> nicknameTMP;
    Ref<Node> crown_go;
    Ref<Node> skull_go;
    float headroom = 0; // The least distance from the top of the screen, in canvas units.
    float sideroom = 0; // And from either side.
    Gradient fillGradient;
    Curve curveOnHit;

    Ref<Node> targetTransform; // Absent while the bar does not follow.
    Vec3 targetOffset;
    Vec3 scaleStd;
    float hpMax = 0;
    float shakeSign = 1;
    RoutineHandle growing;
    SlidingPanel panel{*this, [this](float shown) { Grow(shown); }};
    TweenValue tweenOnHit{0.73f, [this](float progress) { Shake(progress); }};
};

} // namespace game
