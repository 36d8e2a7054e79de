/*
 * Turns solids with painted faces into one triangle mesh, plus a separate hull. Add works out the
 * normal, colour, glow and paint slot at each corner of a face, and VertexIndex lets faces share a
 * vertex where these match closely enough. Several solids may be added one after another; Take
 * comes last, since it moves the mesh out.
 */
#include "engine/model/MeshBuilder.h"

#include "engine/model/Noise.h"

namespace engine {
namespace {

constexpr Vec3 BOTTOM_SHADE{0.72f, 0.70f, 0.82f};
constexpr Vec3 TOP_SHADE{1.06f};
constexpr float UPWARD_BEVEL_LIGHT = 1.16f;
constexpr float UPWARD = 0.3f;
constexpr float LEVEL_HEIGHT = 1e-4f;
constexpr float SAME_DIRECTION = 0.9999f;
constexpr std::string_view GLOWING_PAINT = "glow";

// The normals at the corners of a solid's faces: rounded over gentle edges, sharp at the others.
class CornerNormals {
public:
    CornerNormals(const Solid& solid, float smoothDegrees)
        : leastCosine(std::cos(smoothDegrees * DEG_TO_RAD)), around(solid.Points().size()) {
        // Leaves the lists empty, so that At returns the face's own normal everywhere.
        if (smoothDegrees <= 0) {
            return;
        }
        for (const Solid::Face& face : solid.Faces()) {
            const Vec3 normal = solid.Normal(face);
            for (int i = 0; i < face.count; ++i) {
                around[face.corners[i]].emplace_back(normal, solid.CornerAngle(face, i));
            }
        }
    }

    Vec3 At(int point, Vec3 faceNormal) const {
        Vec3 sum(0);
        for (const auto& [normal, angle] : around[point]) {
            if (glm::dot(normal, faceNormal) >= leastCosine) {
                // Weighting by corner angle keeps the result the same however a flat side is cut
                // into faces.
                sum += normal * angle;
            }
        }
        return sum == Vec3(0) ? faceNormal : Normalized(sum);
    }

private:
    float leastCosine;
    std::vector<std::vector<std::pair<Vec3, float>>> around;
};

Vec3 HeightShade(float height, const Bounds& bounds) {
    // A perfectly level solid would get 0 from InverseLerp and be painted in the bottom shade all
    // over.
    if (bounds.Size().y < LEVEL_HEIGHT) {
        return Vec3(1);
    }
    return Lerp(BOTTOM_SHADE, TOP_SHADE, InverseLerp(bounds.min.y, bounds.max.y, height));
}

} // namespace

MeshData MeshBuilder::Take() {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.hullPoints.shrink_to_fit();
    mesh.hullIndices.shrink_to_fit();
    return std::move(mesh);
}

void MeshBuilder::Add(const Solid& solid, std::span<const Paint* const> facePaints, const Finish& finish,
                      int seed) {
    const std::vector<Vec3>& points = solid.Points();
    Bounds bounds;
    for (const Vec3& point : points) {
        bounds.Add(point);
    }
    mesh.bounds.Add(bounds);
    if (finish.ink.value_or(true)) {
        AddHull(solid);
    }

    const CornerNormals normals(solid, finish.smooth.value_or(0));
    // Lists, for each point of this solid, the vertices made there. Sharing is looked up within
    // one list, so VertexIndex need not compare positions; nor glow, which follows from the finish
    // and the paint's name.
    std::vector<std::vector<std::uint32_t>> verticesAt(points.size());

    for (int faceIndex = 0; faceIndex < std::ssize(solid.Faces()); ++faceIndex) {
        const Solid::Face& face = solid.Faces()[faceIndex];
        const Paint& paint = *facePaints[faceIndex];
        const Vec3 faceNormal = solid.Normal(face);
        const float glow = finish.glow.value_or(paint.name.starts_with(GLOWING_PAINT) ? 1 : 0);
        const float bevelLight = face.bevel && faceNormal.y > UPWARD ? UPWARD_BEVEL_LIGHT : 1;
        // One factor serves the whole face, so mottled neighbours can differ in colour and then
        // share no vertices.
        const Vec3 color = paint.color * (1 + finish.mottle.value_or(0) * noise::Hash(seed, faceIndex));

        std::array<std::uint32_t, 4> corners{};
        for (int i = 0; i < face.count; ++i) {
            const int point = face.corners[i];
            const Vec3 shade = HeightShade(points[point].y, bounds) * bevelLight;
            // Unless the finish sets `shade`, glow pushes it back: at glow 1 the shade factor is 1
            // and the face's colour stays as it is, at glow 0 the shade applies in full.
            const MeshVertex vertex{.position = points[point],
                                    .normal = normals.At(point, faceNormal),
                                    .color = color * Lerp(Vec3(1), shade, finish.shade.value_or(1 - glow)),
                                    .glow = glow,
                                    .paint = Slot(paint)};
            corners[i] = VertexIndex(vertex, verticesAt[point]);
        }
        // A fan from corner 0 splits a quad into 0, 1, 2 and 0, 2, 3, which keeps the winding and
        // suits convex faces.
        for (int i = 2; i < face.count; ++i) {
            mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
}

void MeshBuilder::AddHull(const Solid& solid) {
    const auto first = static_cast<std::uint32_t>(mesh.hullPoints.size());
    // One normal for each point, whatever the edges and paints around it, so the hull's faces stay
    // joined where the visible mesh splits its vertices.
    const std::vector<Vec3> normals = solid.PointNormals();
    for (size_t i = 0; i < normals.size(); ++i) {
        mesh.hullPoints.push_back({solid.Points()[i], normals[i]});
    }
    for (const Solid::Face& face : solid.Faces()) {
        for (int i = 2; i < face.count; ++i) {
            for (const int corner : {0, i - 1, i}) {
                mesh.hullIndices.push_back(first + face.corners[corner]);
            }
        }
    }
}

std::uint8_t MeshBuilder::Slot(const Paint& paint) {
    if (paint.name.empty()) {
        return MeshVertex::NO_PAINT;
    }
    // Slots are numbered in order of first use and shared by all solids of the mesh.
    const auto slot = std::ranges::find(mesh.paints, paint.name) - mesh.paints.begin();
    if (slot == std::ssize(mesh.paints)) {
        mesh.paints.push_back(paint.name);
    }
    return static_cast<std::uint8_t>(slot);
}

std::uint32_t MeshBuilder::VertexIndex(const MeshVertex& vertex, std::vector<std::uint32_t>& candidates) {
    for (const std::uint32_t index : candidates) {
        const MeshVertex& other = mesh.vertices[index];
        if (other.paint == vertex.paint && other.color == vertex.color &&
            glm::dot(other.normal, vertex.normal) > SAME_DIRECTION) {
            return index;
        }
    }
    candidates.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(vertex);
    return candidates.back();
}

} // namespace engine
