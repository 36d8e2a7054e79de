#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Light.h"
#include "game/core/save/SavedTypes.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// One box on the turntable. It falls in, hops while it waits, crouches and bursts open, and spins away.
// Its light is bright while it is the chosen one; otherwise it shows its name.
class LootBox : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(LootBoxType type);

    void Show(bool selected, float delay);
    void Open();
    void Hide();

    bool seen() const { return isSeen; } // Standing, or on its way down.
    bool open() const { return isOpen; }

    // A turn of the table blends light and name from what they are to how a box that is `selected` looks.
    void BeginTurn(bool selected);
    void StepTurn(float progress);

    float rotatorRotOnThis = 0; // The table's yaw that brings it to the front.

private:
    // How far it has moved, and how it is squashed, over one fall or hop.
    struct Bounce {
        Vec3 offset;
        Curve pos;
        Curve scaleXZ;
        Curve scaleY;

        void Bind(Fields& fields);
        Vec3 ScaleAt(float progress) const;
    };

    struct Look {
        float lightIntensity = 0;
        float nameScale = 0;
    };

    void LateUpdate() override;

    Look LookWhen(bool selected) const;
    void Take(const Look& look);
    void Appear();
    void Fall(float progress);
    void Hop(float progress);
    Routine BurstOpen();
    void Squash(Vec3 to, float time, const Easing& easing);
    void SpinAway(float progress);
    void Disable();

    Ref<ClipPlayer> animation;
    Ref<Light> light;
    Ref<Node> lootboxName;
    float lightIntensityLow = 4;
    Bounce fall;
    Bounce hop;
    Vec3 scaleOpenPrepare{1.15f, 0.75f, 1.15f};
    Easing openScale_easing;
    AudioClip strainSound;
    AudioClip burstSound;
    float hideSpin = 180;

    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    Vec3 posStd;
    Vec3 scaleStd{1};
    float lightIntensityStd = 0;
    bool isSeen = false;
    bool isOpen = false;
    Look lookNow;
    Look lookFrom;
    Look lookTo;
    Vec3 scaleFrom{1};
    Vec3 scaleTo{1};

    TweenValue tweenShow{0.8f, [this](float v) { Fall(v); }};
    TweenValue tweenHop{0.62f, [this](float v) { Hop(v); }};
    TweenValue tweenOpen{1, [this](float v) { Owner().SetLocalScale(Lerp(scaleFrom, scaleTo, v)); }};
    TweenValue tweenHide{0.45f, [this](float v) { SpinAway(v); }, Easing::InQuad};
};

} // namespace game
