#pragma once

#include "game/roster/common/VersatileEnemy.h"

namespace game {

class AlienBlinkStone;

// The hovering sorcerer with six stones on two rings around it. They whirl with its spin and fly with its
// volley, so each one that is shot down weakens both.
class AngryAlienBlink : public VersatileEnemy {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void Prepare(const FightSetup& setup) override;
    void Arrive() override;
    void OnActivate() override;
    void Disable() override;

private:
    struct Ring {
        Ref<Node> node;
        float cruisingSpeed = 0; // Degrees a second, either way round.
    };

    void Update() override;
    void StartStrike(const StrikeRow& row) override;
    void Land(const StrikeRow& row) override;
    void Flinch() override;
    void KnockOut() override;
    Routine KnockOutCoroutine() override { co_return; }

    Routine TeaseLater();
    void InitStone(AlienBlinkStone& stone);
    int stonesCount() const;
    void CheckStrikeSpinPartial();
    void CalmRings();

    Ref<Node> animatorTransform; // Held at the body's origin, whatever its clips do.
    std::array<Ring, 2> rings;
    std::vector<Ref<AlienBlinkStone>> stones;
    Ref<EnemyProjectile> secondShot; // Of the volley.
    std::vector<float> spinAttackTimes;

    bool isSpinning = false; // The latest strike is the spin.
    float ringPace = 0;      // Times their cruising speeds.
    TweenValue tweenRingsStart{1, [this](float v) { ringPace = v; }, Easing::InOutQuad};
    TweenValue tweenRingsWhirl{1};
};

} // namespace game
