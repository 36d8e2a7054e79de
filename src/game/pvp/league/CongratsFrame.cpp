/*
 * Animates the shared parts of a congratulation popup from values noted at the start. Init must
 * run first, since it records the designed look and makes one turning state per ray. Place follows
 * the opening and closing, while StartRays and Update drive the rays on their own clock.
 */
#include "game/pvp/league/CongratsFrame.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float RAY_PERIOD = 2;
constexpr float RAY_PERIOD_STEP = 0.7f;

} // namespace

void CongratsFrame::Bind(Fields& fields) {
    fields.Required("img_bg", img_bg);
    fields.Required("rt_bg", rt_bg);
    fields.Required("rt_header", rt_header);
    fields.Required("curve_bg", curve_bg);
    fields.Required("curve_header", curve_header);
    fields.Required("rts_headerRays", rts_headerRays);
    fields.Required("curve_headerRays_scaleAndAlpha", curve_headerRays_scaleAndAlpha);
    fields.Required("text_tapToClose", text_tapToClose);
}

void CongratsFrame::Init() {
    bgAlpha = img_bg->Alpha();
    turning.clear();
    for (const Ray& ray : rts_headerRays) {
        const Image* image = ray.node->Get<Image>();
        // The states match the rays by index. Scale and colour are kept so that later frames
        // multiply the originals and not their own last result.
        turning.push_back({0, 0, ray.node->LocalScale(), image ? image->GetColor() : Color::WHITE});
    }
}

void CongratsFrame::Place(float shown) const {
    // A designed alpha of 0.6 gives 0.3 at half progress.
    img_bg->SetAlpha(bgAlpha * shown);
    rt_bg->SetLocalScale(curve_bg.Evaluate(shown));
    rt_header->SetLocalScale(curve_header.Evaluate(shown));
}

void CongratsFrame::SetTapToCloseAlpha(float alpha) const {
    text_tapToClose->SetAlpha(alpha);
}

void CongratsFrame::StartRays() {
    for (Turning& ray : turning) {
        ray.angle = Random::Range(0.f, 360.f);
        ray.phase = 0;
    }
    // Applies the new angles and the zero phase at once, without waiting for the next frame.
    Update(0);
}

void CongratsFrame::Update(float deltaTime) {
    for (size_t i = 0; i < turning.size(); ++i) {
        Turning& ray = turning[i];
        // The periods are 2, 2.7, 3.4 seconds and so on, so rays that start in phase drift apart.
        const float period = RAY_PERIOD + RAY_PERIOD_STEP * static_cast<float>(i);
        ray.angle = std::fmod(ray.angle + rts_headerRays[i].speed * deltaTime, 360.f);
        ray.phase = std::fmod(ray.phase + deltaTime / period, 1.f);
        const float throb = curve_headerRays_scaleAndAlpha.Evaluate(ray.phase);
        Node& node = *rts_headerRays[i].node;
        node.SetLocalAngles({0, 0, ray.angle});
        node.SetLocalScale(ray.scale * throb);
        if (Image* image = node.Get<Image>()) {
            image->SetColor(ray.color.WithAlpha(ray.color.a * throb));
        }
    }
}

} // namespace game
