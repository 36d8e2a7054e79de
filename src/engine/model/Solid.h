#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// The bare surface of one shape: faces that share their corners, before normals, paint and shading.
class Solid {
public:
    using Loop = std::vector<Vec3>;

    struct Face {
        std::array<int, 4> corners{};
        int count = 0;
        bool bevel = false;

        std::span<const int> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }
    };

    // Adds a triangle or a quad. Corners that coincide are welded, and a face left without area is dropped.
    void AddFace(std::initializer_list<Vec3> corners, bool bevel = false);
    // Joins two loops of equal length with a band of quads.
    void Bridge(const Loop& from, const Loop& to, bool bevel = false);
    // Close the first and the last loop of a run of bridges. The loop must be flat, but may be concave.
    void CapStart(Loop loop);
    void CapEnd(Loop loop);
    // Turns a closed solid right side out, so that authors may list points in either direction.
    void FaceOutwards();

    void Transform(const Mat4& transform);
    void MovePoint(int index, Vec3 position) { points[index] = position; }

    const std::vector<Vec3>& Points() const { return points; }
    const std::vector<Face>& Faces() const { return faces; }
    Vec3 Normal(const Face& face) const;
    // The normal at each point: that of the faces around it, weighted by the angle each has there.
    std::vector<Vec3> PointNormals() const;
    float CornerAngle(const Face& face, int corner) const;

private:
    int Weld(Vec3 position);
    void Flip();

    std::vector<Vec3> points;
    std::vector<Face> faces;
    std::map<std::array<long, 3>, int> pointAt;
};

} // namespace engine
