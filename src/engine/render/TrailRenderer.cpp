/*
 * Records where the node is after each frame and draws a smooth band through those places.
 * LateUpdate ages, drops and adds samples; Draw bends a curve through them, starting from the
 * node's present place, and hands the points to the ribbon.
 */
#include "engine/render/TrailRenderer.h"

#include <glm/gtx/spline.hpp>

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// A strike lasts only a few frames, so its arc is filled in between them.
constexpr int STEPS_PER_SAMPLE = 3;

} // namespace

void TrailRenderer::Bind(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("blade", blade);
    ribbon.Bind(fields);
    fields.Check(time > 0, "a trail's time must be above zero");
}

void TrailRenderer::Draw(DrawList& list) {
    if (samples.size() < 2) {
        return;
    }
    // The node may have been moved since the last sample, by a later component.
    const auto at = [&](ptrdiff_t i) {
        // Clamping at both ends gives the spline four points everywhere: with two samples, the
        // only stretch uses head, head, oldest, oldest.
        return i <= 0 ? Head() : samples[std::min(i, std::ssize(samples) - 1)];
    };

    std::vector<Ribbon::Point> path{Head()};
    for (ptrdiff_t i = 0; i + 1 < std::ssize(samples); ++i) {
        const std::array near{at(i - 1), at(i), at(i + 1), at(i + 2)};
        // Starts at 1, as the path already holds the stretch's first point; three samples give 1 +
        // 2 * 3 = 7 points.
        for (int step = 1; step <= STEPS_PER_SAMPLE; ++step) {
            const float t = static_cast<float>(step) / STEPS_PER_SAMPLE;
            const auto smooth = [&](Vec3 Ribbon::Point::*member) {
                return glm::catmullRom(near[0].*member, near[1].*member, near[2].*member, near[3].*member, t);
            };
            path.push_back({smooth(&Ribbon::Point::position), Lerp(near[1].along, near[2].along, t),
                            smooth(&Ribbon::Point::span)});
        }
    }
    ribbon.Draw(list, path);
}

void TrailRenderer::LateUpdate() {
    if (Time::Delta() <= 0) {
        return;
    }
    // Ageing comes before the push, so the new head starts at 0. With a time of 0.25, a frame of
    // 0.05 seconds adds 0.2.
    for (Ribbon::Point& sample : samples) {
        sample.along += Time::Delta() / time;
    }
    while (!samples.empty() && samples.back().along > 1) {
        samples.pop_back();
    }
    samples.push_front(Head());
}

Ribbon::Point TrailRenderer::Head() const {
    const Mat4& toWorld = Owner().WorldMatrix();
    // The w of 0 turns and scales the blade without moving it.
    return {Vec3(toWorld[3]), 0, Vec3(toWorld * Vec4(blade, 0))};
}

} // namespace engine
