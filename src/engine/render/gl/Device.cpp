/*
 * Draws one view's batched geometry with OpenGL. Draw marks the cover in the stencil, uploads the
 * vertex streams and sets the uniforms, then sends the opaque batches, the shadows, the backdrop
 * and the ordered batches, in that order. Triangles all pass through DrawTriangles, which writes
 * their indices to one shared stream and counts them in the stats of the current call. The
 * stencil's bits are shared between cover, shadows and outlines, so each step that changes the
 * test puts back the plain cover test for the next. What the stencil holds of the cover is
 * remembered between calls until ClearDepth.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/gl/Shaders.h"

namespace engine {
namespace {

// Bits of the stencil. Each is written under a mask of its own, so marking one leaves the others
// alone.
constexpr GLuint OUTLINED_BIT = 1;
constexpr GLuint SHADOWED_BIT = 2;
// Pixels that a later view paints over.
constexpr GLuint COVERED_BIT = 4;
// On a canvas each batch of meshes has a nearer slice of the depth range than the one before, so that
// order decides between models and depth only within one.
constexpr float DEPTH_SLICE = 1.0f / 64;
// Shadows are shorter than the key light would make them, which keeps them near their bodies.
constexpr float SHADOW_LENGTH = 0.8f;
// Bounds the divisor of the slope: a sun at height 0.1 counts as 0.3, so a shadow reaches at most
// 0.8 / 0.3, about 2.7 units, for each unit of height.
constexpr float LOWEST_SUN = 0.3f;
// Each buffer of geometry holds the largest view of any scene, with room to spare; one that does not fit
// doubles the buffer once. More room would only cost memory, as the software rasteriser reads a draw's
// data before the call returns.
constexpr GLsizeiptr KIBIBYTE = 1 << 10;
constexpr GLsizeiptr LIT_CAPACITY = 4096 * KIBIBYTE;
constexpr GLsizeiptr HULL_CAPACITY = 512 * KIBIBYTE;
constexpr GLsizeiptr FLAT_CAPACITY = 512 * KIBIBYTE;
constexpr GLsizeiptr INDEX_CAPACITY = 512 * KIBIBYTE;
constexpr GLsizeiptr PICTURE_CAPACITY = 4 * KIBIBYTE;
const Indices QUAD{0, 1, 2, 0, 2, 3};
// Shared by the flat and the picture stream, as both feed the same vertex shader.
const std::vector<VertexStream::Attribute> FLAT_LAYOUT{{4, GL_FLOAT, offsetof(FlatVertex, clipPosition)},
                                                       {3, GL_FLOAT, offsetof(FlatVertex, uvAndSetting)},
                                                       {4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color)}};

void SetScissor(const DrawArea& area, const Rect& clip) {
    const auto toPixels = [&](Vec2 point) {
        return Pixels(glm::round((point + 1.0f) / 2.0f * Vec2(area.size)));
    };
    // Both corners are rounded, not the size, so clips that share an edge meet without a gap. In
    // an area 10 pixels wide, an edge at 0.25 falls on 6.25 and becomes 6: the left clip is 6 wide
    // and the right one starts at 6.
    const Pixels corner = area.origin + toPixels(clip.min);
    const Pixels size = toPixels(clip.max) - toPixels(clip.min);
    glScissor(corner.x, corner.y, size.x, size.y);
}

using PixelBox = Device::PixelBox;

// Only whole pixels, whose every sample the rectangle holds, are taken.
PixelBox InnerPixels(const DrawArea& area, const Rect& clip) {
    const Vec2 min = (clip.min + 1.0f) / 2.0f * Vec2(area.size);
    const Vec2 max = (clip.max + 1.0f) / 2.0f * Vec2(area.size);
    const Pixels corner(glm::ceil(min));
    // In an area 10 wide, a clip from -0.75 to 0.25 spans 1.25 to 6.25, which leaves pixels 2 to
    // 5. A clip within one pixel would give a negative size, hence the zero.
    return {area.origin + corner, glm::max(Pixels(glm::floor(max)) - corner, Pixels(0))};
}

void ScissorTo(const PixelBox& box) {
    glScissor(box.corner.x, box.corner.y, box.size.x, box.size.y);
}

// Each of these lets through only what lies outside the cover, of which `cover` is the bit or nothing.

// Lets through only pixels without the bit, and gives it to those that are drawn when `marks`.
void RequireUnmarked(GLuint bit, GLuint cover, bool marks) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    glStencilFunc(GL_EQUAL, 0, bit | cover);
    // Pixels that pass have the bit clear, so inverting under the mask sets it. Replacing would
    // write the reference, which is 0. A fragment that fails the depth test marks nothing.
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_INVERT : GL_KEEP);
}

// Gives the bit to every pixel that is covered, even where something else is in front.
void MarkSilhouette(GLuint bit, GLuint cover) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    // The reference has no bit of the cover, so it equals the stencil where the cover is absent.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bit), cover);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
}

// The write mask of 0 makes whatever operation was set before harmless to the marks. It also holds
// for clears, which must open the mask again first.
void RequireUncovered(GLuint cover) {
    SetEnabled(GL_STENCIL_TEST, cover != 0);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, 0, cover);
}

} // namespace

Vec2 ViewSetup::StrokePixel() const {
    // Clip space is 2 wide, so a pixel is 2 / size: at a scale of 2 in an area 800 wide, a unit of
    // width gives 0.005.
    return 2 * strokeScale / Vec2(area.size);
}

Vec2 ViewSetup::ShadowSlope() const {
    const Vec3 sun = Normalized(LightRigRotation(list.View()) * lighting.towardsKey);
    // Negative because shadows fall away from the light. A sun at (0.6, 0.8, 0) gives 0.6 * (-0.8
    // / 0.8), or -0.6 along x.
    return Vec2(sun.x, sun.z) * (-SHADOW_LENGTH / std::max(sun.y, LOWEST_SUN));
}

// Members are made in the order of their declaration, which matters here: the store precedes the
// programs that take it, and the index stream precedes the vertex streams that share it.
Device::Device(ProgramStore&& programStore)
    : programs(std::move(programStore)),
      litProgram(programs, shaders::LIT_VERTEX, shaders::PLAIN_FRAGMENT),
      litPictureProgram(programs, shaders::LIT_VERTEX, shaders::PICTURE_FRAGMENT),
      hullProgram(programs, shaders::HULL_VERTEX, shaders::PLAIN_FRAGMENT),
      shadowProgram(programs, shaders::SHADOW_VERTEX, shaders::PLAIN_FRAGMENT),
      plainProgram(programs, shaders::FLAT_VERTEX, shaders::PLAIN_FRAGMENT),
      spriteProgram(programs, shaders::FLAT_VERTEX, shaders::SPRITE_FRAGMENT),
      distanceFieldProgram(programs, shaders::FLAT_VERTEX, shaders::DISTANCE_FIELD_FRAGMENT),
      indexStream(GL_ELEMENT_ARRAY_BUFFER, INDEX_CAPACITY),
      litStream(sizeof(LitVertex),
                {{3, GL_FLOAT, offsetof(LitVertex, position)},
                 {3, GL_FLOAT, offsetof(LitVertex, normal)},
                 {4, GL_FLOAT, offsetof(LitVertex, diffuse)},
                 {3, GL_FLOAT, offsetof(LitVertex, emission)},
                 {2, GL_FLOAT, offsetof(LitVertex, uv)},
                 {4, GL_UNSIGNED_BYTE, offsetof(LitVertex, finish)}},
                indexStream, LIT_CAPACITY),
      hullStream(sizeof(HullVertex),
                 {{4, GL_FLOAT, offsetof(HullVertex, position)},
                  {3, GL_FLOAT, offsetof(HullVertex, normal)},
                  {4, GL_UNSIGNED_BYTE, offsetof(HullVertex, color)}},
                 indexStream, HULL_CAPACITY),
      flatStream(sizeof(FlatVertex), FLAT_LAYOUT, indexStream, FLAT_CAPACITY),
      pictureStream(sizeof(FlatVertex), FLAT_LAYOUT, indexStream, PICTURE_CAPACITY) {
    glDepthFunc(GL_LEQUAL);
    // For colours already multiplied by their alpha; one with an alpha of 0 is simply added.
    // Nothing below changes this function or the depth function again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Device::Clear(const DrawArea& area, Color color) {
    // Black bars around a letterboxed picture.
    const Vec4 black(0, 0, 0, 1);
    if (area.origin != Pixels(0)) {
        glClearBufferfv(GL_COLOR, 0, &black.x);
        // A clear ignores the viewport, so only the scissor keeps the fill off the bars.
        glEnable(GL_SCISSOR_TEST);
        SetScissor(area, {Vec2(-1), Vec2(1)});
    }
    const Vec4 fill(Rgb(color), 1);
    glClearBufferfv(GL_COLOR, 0, &fill.x);
    glDisable(GL_SCISSOR_TEST);
}

void Device::ClearDepth() {
    // Clears obey the write masks, and drawing leaves the depth mask off after translucent batches
    // and the stencil mask at 0, so both are opened first.
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
    // Otherwise the next cover, if equal to the last, would be taken as still marked.
    marked.clear();
}

void Device::Draw(const Geometry& geometry, const ViewSetup& setup, DrawStats& stats, const Cover& cover,
                  GLuint backdropPicture, const std::function<void()>& afterSolids) {
    counted = &stats;
    const DrawArea& area = setup.area;
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    // Comes first, since it decides the cover bit that every later stencil test uses.
    MarkCover(cover, area);
    RequireUncovered(coverBit);
    litStream.Upload(std::as_bytes(std::span(geometry.lit)));
    hullStream.Upload(std::as_bytes(std::span(geometry.hull)));
    flatStream.Upload(std::as_bytes(std::span(geometry.flat)));
    SetUniforms(setup);

    for (const Batch& batch : geometry.opaque) {
        DrawBatch(batch, area);
    }
    // Runs before the shadows and everything blended, so at that point only the opaque batches of
    // this call have been sent.
    if (afterSolids && !geometry.opaque.empty()) {
        afterSolids();
    }
    DrawShadows(geometry.shadows);
    if (backdropPicture && !geometry.backdrop.empty()) {
        DrawPicture(backdropPicture, geometry.backdropDepth);
    } else {
        for (const Batch& batch : geometry.backdrop) {
            DrawBatch(batch, area);
        }
    }

    // The first solid batch gets the range 63/64 to 1, the next 62/64 to 63/64. From the 64th on
    // they share the nearest slice, as the start stops at 0. Other kinds of batch keep the range
    // of the last solid one.
    float sliceStart = 1;
    for (const Batch& batch : geometry.ordered) {
        if (batch.settings.kind == Batch::Kind::SOLID_MESH) {
            sliceStart = std::max(sliceStart - DEPTH_SLICE, 0.0f);
            glDepthRangef(sliceStart, sliceStart + DEPTH_SLICE);
        }
        DrawBatch(batch, area);
    }
    glDepthRangef(0, 1);
    glDisable(GL_STENCIL_TEST);
}

void Device::DrawBackdrop(const Geometry& geometry, const ViewSetup& setup, DrawStats& stats) {
    counted = &stats;
    const DrawArea& area = setup.area;
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    // Turns the stencil test off in DrawBatch. Only flat vertices are uploaded and no uniforms are
    // set here, so these batches must not hold meshes or ink.
    coverBit = 0;
    flatStream.Upload(std::as_bytes(std::span(geometry.flat)));
    for (const Batch& batch : geometry.backdrop) {
        DrawBatch(batch, area);
    }
}

bool Device::HasDrawnWithEveryProgram() const {
    return std::ranges::all_of(AllPrograms(),
                               [&](const Program* program) { return drawnWith.contains(program); });
}

// A new program must be added here too, or HasDrawnWithEveryProgram would not wait for it.
std::array<const Program*, 7> Device::AllPrograms() const {
    return {&litProgram,   &litPictureProgram, &hullProgram,         &shadowProgram,
            &plainProgram, &spriteProgram,     &distanceFieldProgram};
}

int Device::BufferSizings() const {
    // The index stream is counted once, though every vertex stream uses it. The picture stream is
    // left out, as it only ever holds four corners.
    return indexStream.Sizings() + litStream.Buffer().Sizings() + hullStream.Buffer().Sizings() +
           flatStream.Buffer().Sizings();
}

// The stencil keeps the last cover that was marked, which often serves the next view as well.
void Device::MarkCover(const Cover& cover, const DrawArea& area) {
    std::vector<PixelBox> boxes;
    for (const Cover::Part& part : cover.Parts()) {
        const PixelBox box = InnerPixels(area, part.rect);
        if (box.size.x > 0 && box.size.y > 0) {
            boxes.push_back(box);
        }
    }
    // Without a box the old marks stay in the stencil, but no test looks at them. They are kept in
    // `marked`, so a later view with the same boxes can still use them.
    coverBit = boxes.empty() ? 0 : COVERED_BIT;
    if (boxes.empty() || boxes == marked) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glStencilMask(COVERED_BIT);
    const auto clear = [](const std::vector<PixelBox>& where, GLuint value) {
        const auto stencil = static_cast<GLint>(value);
        for (const PixelBox& box : where) {
            ScissorTo(box);
            glClearBufferiv(GL_STENCIL, 0, &stencil);
        }
    };
    // The old boxes go first: the two sets may overlap, and the other order would wipe marks just
    // made.
    clear(marked, 0);
    clear(boxes, COVERED_BIT);
    glDisable(GL_SCISSOR_TEST);
    marked = std::move(boxes);
}

void Device::SetUniforms(const ViewSetup& setup) const {
    const CameraView& view = setup.list.View();
    // The flat programs are absent because their vertices are in clip space already.
    for (const Program* program : {&litProgram, &litPictureProgram, &hullProgram, &shadowProgram}) {
        program->Use();
        program->Set("worldToClip", view.WorldToClip());
        program->Set("eye", view.Eye());
        program->Set("fog", Vec4(Rgb(setup.fogColor), setup.fogDensity));
    }
    SetLightUniforms(litProgram, setup);
    SetLightUniforms(litPictureProgram, setup);

    // Setting the lights has left another program in use.
    hullProgram.Use();
    hullProgram.Set("pixelSize", setup.StrokePixel());
    shadowProgram.Use();
    shadowProgram.Set("shadowSlope", setup.ShadowSlope());
    shadowProgram.Set("lift", shaders::SHADOW_LIFT);
    shadowProgram.Set("shadowColor", Premultiplied(setup.lighting.shadow));
}

void Device::SetLightUniforms(const Program& program, const ViewSetup& setup) const {
    const Lighting& lighting = setup.lighting;
    const Quat rig = LightRigRotation(setup.list.View());
    program.Use();
    program.Set("up", rig * UP_AXIS);
    program.Set("towardsKey", Normalized(rig * lighting.towardsKey));
    program.Set("ambientBelow", Rgb(lighting.ambientBelow));
    program.Set("ambientAbove", Rgb(lighting.ambientAbove));
    program.Set("key", Rgb(lighting.key));
    program.Set("rim", Rgb(lighting.rim));

    std::array<Vec4, shaders::MAX_POINT_LIGHTS> places;
    std::array<Vec4, shaders::MAX_POINT_LIGHTS> colors;
    // Lights beyond the shader's limit are dropped, so the first in the list win.
    const size_t count = std::min(setup.list.Lights().size(), places.size());
    for (size_t i = 0; i < count; ++i) {
        const PointLight& light = setup.list.Lights()[i];
        // The shader gets the reciprocal of the range, 0.25 for a range of 4, so a range must not
        // be 0.
        places[i] = Vec4(light.position, 1 / light.range);
        colors[i] = Vec4(light.radiance, 0);
    }
    program.Set("lightCount", static_cast<int>(count));
    program.Set("lightPlaces", places);
    program.Set("lightColors", colors);
}

void Device::DrawBatch(const Batch& batch, const DrawArea& area) {
    const Batch::Settings& settings = batch.settings;
    const bool solid = settings.kind == Batch::Kind::SOLID_MESH;
    const bool mesh = solid || settings.kind == Batch::Kind::TRANSLUCENT_MESH;
    if (settings.clip) {
        glEnable(GL_SCISSOR_TEST);
        SetScissor(area, *settings.clip);
    }
    if (settings.outlined) {
        MarkSilhouette(OUTLINED_BIT, coverBit);
    }
    SetEnabled(GL_BLEND, !solid);
    SetEnabled(GL_DEPTH_TEST, settings.depthTested);
    // Only solid meshes write depth, so what is blended never hides what comes after it. The ink
    // and the outline below are drawn with these same settings.
    glDepthMask(solid);
    glBindTexture(GL_TEXTURE_2D, settings.texture);
    DrawTriangles(ProgramFor(settings), mesh ? litStream : flatStream, batch.surface);
    // Ends the marking before the ink is drawn, so that only the surface itself cuts the outline.
    RequireUncovered(coverBit);

    DrawTriangles(hullProgram, hullStream, batch.ink);
    if (settings.outlined) {
        RequireUnmarked(OUTLINED_BIT, coverBit, false);
        DrawTriangles(hullProgram, hullStream, batch.outline);
        RequireUncovered(coverBit);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Device::DrawShadows(const Indices& indices) {
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Each pixel is darkened once, however many parts shade it.
    RequireUnmarked(SHADOWED_BIT, coverBit, true);
    // The indices point into the lit vertices; the shadow's vertex shader flattens them. The marks
    // remain until ClearDepth.
    DrawTriangles(shadowProgram, litStream, indices);
    RequireUncovered(coverBit);
}

// Over the whole view at the depth given, where nearer pixels keep what they have. Its texels fall on the
// pixels, so the picture shows as it was drawn.
void Device::DrawPicture(GLuint picture, float depth) {
    const auto corner = [&](float x, float y) {
        return FlatVertex{{x, y, depth, 1}, {(x + 1) / 2, (y + 1) / 2, 0}, Pack(Vec4(1))};
    };
    const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    // Has a stream of its own because the ordered batches still need what the flat stream holds.
    pictureStream.Upload(std::as_bytes(std::span(corners)));
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindTexture(GL_TEXTURE_2D, picture);
    DrawTriangles(spriteProgram, pictureStream, QUAD);
}

const Program& Device::ProgramFor(const Batch::Settings& settings) const {
    switch (settings.kind) {
    case Batch::Kind::SOLID_MESH:
    case Batch::Kind::TRANSLUCENT_MESH:
        return settings.texture ? litPictureProgram : litProgram;
    case Batch::Kind::DISTANCE_FIELD:
        return distanceFieldProgram;
    case Batch::Kind::SPRITES:
        break;
    }
    // A texture of 0 means none, which leaves plain colour.
    return settings.texture ? spriteProgram : plainProgram;
}

void Device::DrawTriangles(const Program& program, const VertexStream& stream, const Indices& indices) {
    if (indices.empty()) {
        // An empty list neither counts as a draw call nor marks the program as having drawn.
        return;
    }
    program.Use();
    stream.Bind();
    // Follows the bind because the binding of an index buffer belongs to the bound vertex array.
    // The result is an offset in bytes, which OpenGL takes in the form of a pointer.
    const GLintptr start = indexStream.Write(std::as_bytes(std::span(indices)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(start));
    drawnWith.insert(&program);
    ++counted->drawCalls;
    counted->triangles += static_cast<int>(indices.size() / 3);
}

} // namespace engine
