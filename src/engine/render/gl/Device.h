#pragma once

#include <functional>
#include <unordered_set>

#include "engine/render/Atmosphere.h"
#include "engine/render/Cover.h"
#include "engine/render/DrawArea.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Batch.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ProgramStore.h"
#include "engine/render/gl/StreamBuffer.h"
#include "engine/render/gl/VertexStream.h"

namespace engine {

// Everything that the shaders need to know about one view.
struct ViewSetup {
    // How far a shadow reaches along x and z for each unit of height.
    Vec2 ShadowSlope() const;
    // In clip space, how far a line's edge lies out for each unit of its width.
    Vec2 StrokePixel() const;

    const DrawList& list;
    DrawArea area;
    // Real pixels to a unit of a stroke's width.
    float strokeScale = 1;
    Lighting lighting;
    Color fogColor;
    float fogDensity = 0;
};

// Issues the OpenGL calls that draw batched geometry into the bound framebuffer.
class Device {
public:
    // Its programs are linked now, or read from the store's files.
    explicit Device(ProgramStore&& programStore);

    void Clear(const DrawArea& area, Color color);
    // Of the stencil too, which forgets the cover.
    void ClearDepth();
    // Leaves out the pixels that the cover wholly holds. A picture of the geometry's backdrop, when given,
    // is drawn in its place. `afterSolids` is called once the solid surfaces are sent, if there are any.
    void Draw(const Geometry& geometry, const ViewSetup& setup, DrawStats& stats, const Cover& cover = {},
              GLuint backdropPicture = 0, const std::function<void()>& afterSolids = {});
    // The backdrop alone, into the bound framebuffer, which has no depth or stencil.
    void DrawBackdrop(const Geometry& geometry, const ViewSetup& setup, DrawStats& stats);
    // How often the buffers that carry the geometry were given a size, from the first time on.
    int BufferSizings() const;
    // Whether each of its programs has drawn, which is when a driver compiles what it needs of it.
    bool HasDrawnWithEveryProgram() const;

    // Whole pixels of the framebuffer.
    struct PixelBox {
        Pixels corner{0};
        Pixels size{0};
        bool operator==(const PixelBox&) const = default;
    };

private:
    void MarkCover(const Cover& cover, const DrawArea& area);
    void SetUniforms(const ViewSetup& setup) const;
    void SetLightUniforms(const Program& program, const ViewSetup& setup) const;
    void DrawBatch(const Batch& batch, const DrawArea& area);
    void DrawShadows(const Indices& indices);
    void DrawPicture(GLuint picture, float depth);
    const Program& ProgramFor(const Batch::Settings& settings) const;
    void DrawTriangles(const Program& program, const VertexStream& stream, const Indices& indices);
    std::array<const Program*, 7> AllPrograms() const;

    ProgramStore programs;
    Program litProgram;
    Program litPictureProgram;
    Program hullProgram;
    Program shadowProgram;
    Program plainProgram;
    Program spriteProgram;
    Program distanceFieldProgram;
    StreamBuffer indexStream;
    VertexStream litStream;
    VertexStream hullStream;
    VertexStream flatStream;
    // The corners of a picture that fills the view.
    VertexStream pictureStream;
    DrawStats* counted = nullptr;
    // What the stencil's cover bit holds, and that bit while a cover applies.
    std::vector<PixelBox> marked;
    GLuint coverBit = 0;
    std::unordered_set<const Program*> drawnWith;
};

} // namespace engine
