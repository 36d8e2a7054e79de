#pragma once

#include "engine/render/Cover.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Batch.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {

// Culls and sorts a draw list and merges it into a handful of batches. Meshes are moved into the world here,
// on the processor: bodies are dozens of small rigid parts, and copying their vertices costs far less than
// a draw call for each part in each pass.
class Batcher {
public:
    explicit Batcher(TextureCache& textures) : textures(textures) {}

    // `shadowSlope` is how far a shadow reaches along x and z for each unit of height, and `pixelOfStroke`
    // how far, in clip space, a line's edge lies out for each unit of its width. Whatever `above`, the
    // cover of the views drawn after this one, wholly hides is left out, and so is what the list itself
    // paints over later. The result lasts until the next call.
    const Geometry& Build(const DrawList& drawList, Vec2 shadowSlope, Vec2 pixelOfStroke,
                          const Cover& above = {});
    // After a build: what the list and the views above it paint over.
    const Cover& Covered() const { return cover; }

    // Makes every picture that the list names, seen or not. The result draws nothing, but does so in every
    // way that the list would, which is when a driver compiles what it needs.
    const Geometry& WarmUp(const DrawList& drawList);

private:
    // An item with what it is sorted by.
    struct Entry {
        const DrawList::Item* item;
        bool opaque;
        int order;
        float depth;
    };

    void Begin(const DrawList& drawList);
    void Rehearse(const DrawList::Mesh& mesh);
    void Rehearse(const DrawList::Triangles& triangles);
    void Sort();
    void FindCover();
    void AddToCover(const DrawList::Triangles& triangles, const DrawList::Placement& placement, int place);
    void Add(const DrawList::Mesh& mesh, const DrawList::Placement& placement, int place);
    void Add(const DrawList::Triangles& triangles, const DrawList::Placement& placement, int place);
    bool DropHidden(size_t first, uint32_t corners, int place);
    Batch::Settings SettingsOf(const DrawList::Mesh& mesh, const std::optional<Rect>& clip);
    Batch::Settings SettingsOf(const TriangleStyle& style, GLuint texture,
                               const std::optional<Rect>& clip) const;
    bool IsShadowSeen(const Bounds& bounds) const;
    TextureCache::Region RegionOf(const DrawList::Triangles& triangles);
    float MagnificationOf(const DrawList::Triangles& triangles) const;
    std::optional<Rect> ClipOf(const DrawList::Placement& placement) const;

    TextureCache& textures;
    const DrawList* list = nullptr;
    Vec2 slope{0};
    Vec2 strokePixel{0};
    std::vector<Entry> entries;
    Cover cover;
    Geometry geometry;
};

} // namespace engine
