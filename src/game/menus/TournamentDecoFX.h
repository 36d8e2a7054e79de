#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// An idle decoration of a prize panel: an optional star that turns back and forth, and an optional prize
// picture that breathes, springs or bounces, one motion drawn at random each time it starts.
class TournamentDecoFX : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // The item starts after a random wait of up to `maxStartDelay`; 0 or less starts it at once.
    void StartFX(float maxStartDelay);
    void StopFX();

private:
    void Breathe(float progress);
    void Spring(float progress);
    void Bounce(float progress);

    Ref<Node> rt_star;
    Ref<Node> rt_item;
    float TIME_STAR_FX_MIN = 4;
    float TIME_STAR_FX_MAX = 7;
    float SLACING_BREATHE_DELTA = 0.14f;
    float SLACING_BREATHE_TIME_MIN = 0.44f;
    float SLACING_BREATHE_TIME_MAX = 1;
    float SLACING_XY_SPRING_DELTA = 0.28f;
    float SLACING_XY_SPRING_TIME = 0.5f;
    float SLACING_XY_SPRING_DELAY_MIN = 1;
    float SLACING_XY_SPRING_DELAY_MAX = 1.8f;
    float POS_Y_ELASTIC_DELTA = 6.5f;
    float POS_Y_ELASTIC_TIME = 0.65f;
    float POS_Y_ELASTIC_DELAY_MIN = 1;
    float POS_Y_ELASTIC_DELAY_MAX = 1.8f;
    bool active = true;

    Vec3 item_stdScale{1};
    Vec2 item_stdPos{0};
    bool inited = false;
    TweenValue* tween_2ndFX = nullptr;

    TweenValue tween_rotationFX{1,
                                [this](float v) {
                                    rt_star->SetLocalAngles({0, 0, 360 * v});
                                },
                                Easing::InOutQuad};
    TweenValue tween_breathe{1, [this](float v) { Breathe(v); }, Easing::InOutQuad};
    TweenValue tween_spring{0.5f, [this](float v) { Spring(v); }};
    TweenValue tween_bounce{0.65f, [this](float v) { Bounce(v); }};
};

} // namespace game
