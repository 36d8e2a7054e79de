#pragma once

#include "engine/math/Color.h"
#include "engine/model/MeshData.h"
#include "engine/render/Drawable.h"

namespace engine {

// A sea of rolling facets around its node, fine near the middle and ever coarser out to the horizon.
class Water : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Vec3 GridPoint(int ring, int spoke, float time) const;
    void AddFacet(Vec3 a, Vec3 b, Vec3 c);

    Color deep;
    Color shallow;
    Color glint;
    float radius = 300;
    float waveHeight = 0.2f;
    float speed = 1;
    MeshData mesh;
};

} // namespace engine
