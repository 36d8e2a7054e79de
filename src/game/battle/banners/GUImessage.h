#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/tween/TweenLoop.h"
#include "game/ui/banners/BannerStyle.h"

namespace game {

// The large text that flies in to announce the fight, the victory and the defeat. It moves in real time.
// One further banner can wait while one shows.
class GUImessage : public Component {
public:
    enum class MsgSpecialType { COMMON, WIN, FIGHT, LOOSE };

    struct Message {
        std::string text;
        MsgSpecialType type = MsgSpecialType::COMMON;
        float mainY = 0;           // A positive height stands for any between -20 and 0.
        float timeStay = 1;        // Between flying in and fading out,
        bool cancelRemote = false; // unless it is held until CancelRemote.
        bool priorMsg = true;      // It waits behind a banner that shows, rather than being dropped.
    };

    static inline Ref<GUImessage> inst;

    void Bind(Fields& fields) override;

    // With `gong`, the gong sounds soon after.
    void ShowFight(bool gong);
    // These two are held, and report the fight to the statistics.
    void ShowVictory();
    void ShowDefeat();
    void ShowMessage(Message message);

    // Releases the held banner; without one, drops the banner that waits.
    void CancelRemote();

    // A banner of that type shows, or waits to.
    bool Announces(MsgSpecialType type) const {
        return (current && current->type == type) || (next && next->type == type);
    }

private:
    void OnCreate() override;

    Routine Run();
    void PrepareText();
    void FlyIn(float progress);
    void SetAlpha(float alpha);
    void Pulse(float progress);

    Ref<Node> txtRT;
    Ref<Text> text_main;
    Ref<Text> text_shadow;
    Curve curveWin;   // The scale of a pulse.
    Curve curveLoose; // The tilt of one, in degrees.

    std::optional<Message> current;
    std::optional<Message> next;
    Vec2 txtStartPos;
    float tilt = 0;
    TweenValue tweenFlyIn{0.55f, [this](float progress) { FlyIn(progress); }};
    TweenValue tweenFadeOut{0.3f, [this](float progress) { SetAlpha(1 - progress); }};
    TweenLoop tweenSpecialEffect{0.75f, TweenLoop::Rest{1.5f}, [this](float progress) { Pulse(progress); }};
};

} // namespace game
