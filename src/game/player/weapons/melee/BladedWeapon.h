#pragma once

#include "engine/audio/AudioClip.h"
#include "game/player/weapons/melee/TrailedWeapon.h"

namespace game {

// A melee weapon with a blade that rings. One whose blade moves can show it off after being put on.
class BladedWeapon : public TrailedWeapon {
public:
    void Bind(Fields& fields) override;

protected:
    void PlayBladeSound(float volume = 1.5f, float pitch = 1.1f) const;

    // Gives `pose` 0 now and takes it to 1 when the robot has raised its arm.
    void StartDemo(TweenValue::Update pose);
    void BreakDemo();

private:
    Routine Demonstrate();

    AudioClip bladeSound;
    TweenValue tweenDemo{0.15f, {}, Easing::OutQuad};
};

} // namespace game
