/*
 * Draws a sprite as one quad, or as a fan of triangles when it is round. Draw first settles the
 * two axes, from the node or from the camera, and then takes all its vertices from one function
 * that applies crop, pivot and size alike.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

void SpriteRenderer::Bind(Fields& fields) {
    fields.Optional("picture", picture);
    fields.Optional("color", color);
    fields.Optional("size", size);
    fields.Optional("pivot", pivot);
    fields.Optional("billboard", billboard);
    fields.Optional("round", round);
    fields.Optional("blend", style.blend);
    fields.Optional("order", style.order);
    fields.Optional("overlay", style.overlay);
    fields.Optional("keyed", style.keyed);
    fields.Optional("soft", style.soft);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (crop.IsEmpty()) {
        return;
    }
    const Mat4& toWorld = Owner().WorldMatrix();
    Vec3 right(toWorld[0]);
    Vec3 up(toWorld[1]);
    if (billboard) {
        // Facing the camera, the sprite keeps only the node's scale, as the length of its axes,
        // and its own local roll.
        const Quat roll = AngleAxis(Owner().LocalAngles().z, list.View().Forward());
        right = roll * list.View().Right() * glm::length(right);
        up = roll * list.View().Up() * glm::length(up);
    }

    const Vec2 extent = Size();
    // Takes shares of the crop, not of the picture. With a crop of the left half, x = 1 gives a
    // share of 0.5, which a central pivot puts at offset 0, so the visible half stays in place.
    // The vertical share is flipped for the texture, which counts from the top.
    const auto corner = [&](float x, float y) {
        const Vec2 share = crop.PointAt({x, y});
        const Vec2 offset = (share - pivot) * extent;
        return Vertex{Vec3(toWorld[3]) + right * offset.x + up * offset.y, {share.x, 1 - share.y}, color};
    };
    style.texture = picture.get();
    if (!round) {
        list.AddQuads(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, style);
        return;
    }
    constexpr int SECTORS = 24;
    const auto rim = [&](int sector) {
        const float angle = 2 * PI * static_cast<float>(sector) / SECTORS;
        return corner((1 + std::cos(angle)) / 2, (1 + std::sin(angle)) / 2);
    };
    std::array<Vertex, 3 * SECTORS> fan;
    for (int sector = 0; sector < SECTORS; ++sector) {
        std::ranges::copy(std::array{corner(0.5f, 0.5f), rim(sector), rim(sector + 1)}, &fan[3 * sector]);
    }
    list.AddTriangles(fan, style);
}

// Unless told otherwise a sprite is one unit wide and has the proportions of its picture.
Vec2 SpriteRenderer::Size() const {
    if (size) {
        return *size;
    }
    // A picture of 200 by 100 gives 1 by 0.5.
    return picture ? picture->Size() / picture->Size().x : Vec2(1);
}

} // namespace engine
