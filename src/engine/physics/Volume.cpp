/*
 * Tests convex solids against each other and against lines, with Bullet's solvers used directly
 * and no collision world. Everything rests on FarthestPoint: the bounds, the overlap test and the
 * ray cast learn the solid's form only from it. Both tests compare bounds first to spare the
 * solver. VolumeShape is the adapter that passes Bullet's questions on.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

constexpr float COLLAPSED_AXIS = 1e-5f;
// Bullet's own tolerance lets a ray stop a hundredth of a unit short.
constexpr float SQUARED_RAY_TOLERANCE = 1e-6f;

// Shows a Volume to Bullet, which asks nothing of a convex shape but its farthest points.
class VolumeShape : public btConvexInternalShape {
public:
    explicit VolumeShape(const Volume& volume) : volume(volume) {
        // Bullet has built-in code for its own shape types; this one makes it call the virtual
        // function below. The margin is zero because FarthestPoint already includes the rounding.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(volume.FarthestPoint(FromBullet(direction)));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Volume"; }

private:
    // Only a reference, so the volume must outlive the shape.
    const Volume& volume;
};

bool Touch(const Bounds& a, const Bounds& b) {
    // Bounds that merely share a face count as touching.
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

btTransform Translation(Vec3 position) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

} // namespace

Vec3 Volume::FarthestPoint(Vec3 direction) const {
    // A vector times a matrix multiplies by the transpose, which is what carries a direction into
    // local space here. It needs no inverse, so stretched, sheared and even flattened matrices
    // work.
    const Vec3 local = direction * glm::mat3(toWorld);
    // The farthest corner has the direction's sign on each axis. With half size (1, 1, 1),
    // rounding 0.5 and no transform, direction (1, 0, 0) gives corner (1, 1, 1) and point (1.5, 1,
    // 1).
    const Vec3 corner{std::copysign(halfSize.x, local.x), std::copysign(halfSize.y, local.y),
                      std::copysign(halfSize.z, local.z)};
    const float length = glm::length(local);
    // A flattening matrix can turn the direction into zero, which must not be divided by.
    const Vec3 bulge = length > 0 ? local * (rounding / length) : Vec3(0);
    const Vec3 point{toWorld * Vec4(corner + bulge, 1)};
    // The farthest point of a dragged solid lies at one end of the drag: at the far end if the
    // sweep goes along the direction, else at the start.
    return glm::dot(direction, sweep) > 0 ? point + sweep : point;
}

Bounds Volume::WorldBounds() const {
    Bounds bounds;
    // The extremes along the six world directions give a tight box even for a turned or rounded
    // solid.
    for (const Vec3& axis : {RIGHT_AXIS, UP_AXIS, FORWARD_AXIS}) {
        bounds.Add(FarthestPoint(axis));
        bounds.Add(FarthestPoint(-axis));
    }
    return bounds;
}

bool Volume::IsCollapsed() const {
    // The first three columns are the images of the local axes, so their lengths are the scales.
    return std::min({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])}) <
           COLLAPSED_AXIS;
}

bool Volume::Overlaps(const Volume& other) const {
    if (!Touch(WorldBounds(), other.WorldBounds())) {
        return false;
    }
    const VolumeShape first(*this);
    const VolumeShape second(other);
    // FarthestPoint already answers in world space, so neither shape needs a further transform.
    const btTransform& inPlace = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    // Returns true when there is a gap between the two. The vector between the centres is only the
    // solver's first guess.
    const bool apart = btGjkEpaSolver2::Distance(&first, inPlace, &second, inPlace,
                                                 ToBullet(Center() - other.Center()), result);
    return !apart;
}

std::optional<float> Volume::Entry(Vec3 from, Vec3 to) const {
    if (!Touch(WorldBounds(), {glm::min(from, to), glm::max(from, to)})) {
        return std::nullopt;
    }
    // A sphere of radius 0 turns the convex cast into a ray cast.
    const btSphereShape point(0);
    const VolumeShape shape(*this);
    const btTransform& inPlace = btTransform::getIdentity();
    btVoronoiSimplexSolver solver;
    solver.setEqualVertexThreshold(SQUARED_RAY_TOLERANCE);
    btSubsimplexConvexCast cast(&point, &shape, &solver);
    btConvexCast::CastResult result;
    result.m_subSimplexCastEpsilon = SQUARED_RAY_TOLERANCE;
    const bool hit = cast.calcTimeOfImpact(Translation(from), Translation(to), inPlace, inPlace, result);
    // A line from x 0 to 10 that meets a face at 2.5 gives 0.25. A fraction of 0 means there was
    // no way to travel before contact, so it is not an entry.
    return hit && result.m_fraction > 0 && result.m_fraction <= 1 ? std::optional(result.m_fraction)
                                                                  : std::nullopt;
}

} // namespace engine
