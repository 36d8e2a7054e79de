/*
 * Picks random spots around a centre by turning one node and sliding a second along its y axis,
 * then reading where that one ends up. Init has to run before GetPosition first moves the hand,
 * since it records the resting length. Prepare then fixes the start angle and step for a pack, and
 * GetPosition takes an index within it.
 */
#include "game/worldmap/missions/MissionPointersClock.h"

#include "game/core/tween/Tween.h"

namespace game {
namespace {

struct Leeway {
    float angle;
    float inwards;
};

// For two markers and up: the more there are, the less each may stray.
constexpr std::array<Leeway, 4> LEEWAYS{{{40, -2.5f}, {20, -2}, {12, -1.5f}, {7, -0.8f}}};
constexpr float OUTWARDS = 2.7f;
constexpr float OUTWARDS_ALONE = 2.6f;

float EitherSign(float value) {
    return Tween::RandomBoolean() ? value : -value;
}

} // namespace

void MissionPointersClock::Bind(Fields& fields) {
    fields.Required("trans_center", trans_center);
    fields.Required("trans_hand", trans_hand);
}

void MissionPointersClock::Init() {
    posY_std = trans_hand->LocalPosition().y;
}

void MissionPointersClock::Prepare(int count) {
    startRotationZ = Random::Range(0.0f, 360.0f);
    const bool isAlone = count == 1;
    // A lone marker's length runs from -(posY_std + 2.6) to posY_std + 2.6, so it can land on
    // either side of the centre. Three markers are 120 degrees apart and stray by up to 20, which
    // leaves at least 80 between neighbours.
    const Leeway leeway = isAlone ? Leeway{0, -(2 * posY_std + OUTWARDS_ALONE)} : LEEWAYS.at(count - 2);
    anglesMaxOffset = leeway.angle;
    yMaxOffset_in = leeway.inwards;
    yMaxOffset_out = isAlone ? OUTWARDS_ALONE : OUTWARDS;
    angleStep = EitherSign(360 / static_cast<float>(count));
}

Vec3 MissionPointersClock::GetPosition(int index) {
    const float stray = EitherSign(Random::Range(0.0f, anglesMaxOffset));
    trans_center->SetLocalAngles({0, 0, startRotationZ + angleStep * static_cast<float>(index) + stray});
    trans_hand->SetLocalPosition({0, posY_std + Random::Range(yMaxOffset_in, yMaxOffset_out), 0});
    return trans_hand->Position();
}

} // namespace game
