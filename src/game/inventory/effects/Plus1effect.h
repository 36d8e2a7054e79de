#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenValue.h"
#include "game/inventory/effects/RovingEffect.h"

namespace engine {
class Text;
}

namespace game {

// A short text that floats up from an element of the interface, in a burst of particles.
class Plus1effect : public RovingEffect {
public:
    static inline Ref<Plus1effect> inst;

    struct Style {
        Color color = Color::WHITE;
        bool withSound = true;
        float time = 0.6f;
        float scale = 21;
        Vec2 offset{0};
    };

    void Bind(Fields& fields) override;

    void Fire_Plus1(Node& target);
    void Fire_Custom(Node& target, const std::string& text, const Style& style);

private:
    void OnCreate() override;

    void Float(float progress);

    Ref<Text> txt;
    AudioClip sound;
    float startY = -1.7f;
    float deltaY = 4;

    TweenValue tweenTxtEffect{1, [this](float progress) { Float(progress); }};
};

} // namespace game
