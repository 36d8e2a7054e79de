#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// What the league's congratulation popups share: a background that darkens in, a panel and a header that
// grow along their curves, turning and throbbing rays behind the header, and a "tap to close" line.
class CongratsFrame {
public:
    struct Ray {
        Ref<Node> node;
        float speed = 30; // Degrees a second.

        void Bind(Fields& fields) {
            fields.Required("node", node);
            fields.Optional("speed", speed);
        }
    };

    // How long the "tap to close" line takes to fade in, once a tap may close the popup, and out.
    static constexpr float TAP_TO_CLOSE_FADE = 0.2f;

    void Bind(Fields& fields);
    void Init();

    // The main tween's progress, 0 to 1.
    void Place(float shown) const;
    void SetTapToCloseAlpha(float alpha) const;
    // Each ray starts from a random angle.
    void StartRays();
    void Update(float deltaTime);

private:
    struct Turning {
        float angle = 0;
        float phase = 0;
        Vec3 scale{1};
        Color color;
    };

    Ref<Image> img_bg;
    Ref<Node> rt_bg;
    Ref<Node> rt_header;
    Curve curve_bg;
    Curve curve_header;
    std::vector<Ray> rts_headerRays;
    Curve curve_headerRays_scaleAndAlpha;
    Ref<Text> text_tapToClose;

    float bgAlpha = 1;
    std::vector<Turning> turning;
};

} // namespace game
