/*
 * Keeps a picture of a view's backdrop and decides in each frame whether it can stand in for the
 * triangles. Update compares a hash of what would be drawn with that of the call before: a new
 * hash is only noted, the first repeat draws the picture, and further repeats reuse it.
 */
#include "engine/render/gl/BackdropPicture.h"

#include <cstring>

#include "engine/render/PackedColor.h"

namespace engine {
namespace {

constexpr uint64_t HASH_START = 14'695'981'039'346'656'037ULL;
constexpr uint64_t HASH_PRIME = 1'099'511'628'211ULL;

// A word at a time, as a frame's backdrop has thousands of vertices.
void Mix(uint64_t& hash, std::span<const std::byte> bytes) {
    size_t done = 0;
    // Whole words go first and the rest byte by byte: 20 bytes make two words and four single
    // bytes. The copy by memcpy is needed because the bytes may not be aligned for a word.
    for (; done + sizeof(uint64_t) <= bytes.size(); done += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + done, sizeof(word));
        hash = (hash ^ word) * HASH_PRIME;
    }
    for (; done < bytes.size(); ++done) {
        hash = (hash ^ static_cast<uint64_t>(bytes[done])) * HASH_PRIME;
    }
}

template <typename T>
void Mix(uint64_t& hash, const T& value) {
    Mix(hash, std::as_bytes(std::span(&value, 1)));
}

// All that the picture shows: the size, the background, and each triangle of the backdrop as drawn.
uint64_t Fingerprint(const Geometry& geometry, Pixels size, Color background) {
    uint64_t hash = HASH_START;
    Mix(hash, size);
    Mix(hash, background);
    for (const Batch& batch : geometry.backdrop) {
        Mix(hash, batch.settings.texture);
        Mix(hash, batch.settings.kind);
        Mix(hash, batch.surface.size());
        for (const uint32_t index : batch.surface) {
            // The vertex is mixed in, not its index, so the hash stays the same when other items
            // merely shift the backdrop within `flat`.
            Mix(hash, geometry.flat[index]);
        }
    }
    return hash;
}

} // namespace

GLuint BackdropPicture::Update(const Geometry& geometry, const ViewSetup& setup, Color background,
                               Device& device, DrawStats& stats) {
    if (geometry.backdrop.empty()) {
        return 0;
    }
    const uint64_t fingerprint = Fingerprint(geometry, setup.area.size, background);
    // Backdrops A, A, A give 0, a fresh picture, then the same picture; A, B, A give 0 each time,
    // so nothing is drawn that the next frame would throw away.
    if (fingerprint != shown) {
        shown = fingerprint;
        drawn = false;
        return 0;
    }
    if (!drawn) {
        DrawPicture(geometry, setup, background, device, stats);
        drawn = true;
        ++stats.backdropsDrawn;
    }
    return texture.Name();
}

void BackdropPicture::DrawPicture(const Geometry& geometry, const ViewSetup& setup, Color background,
                                  Device& device, DrawStats& stats) {
    if (size != setup.area.size) {
        size = setup.area.size;
        // Storage made by glTexStorage2D cannot change its size, so a new size needs a new texture
        // object.
        texture = GlTexture();
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The caller's framebuffer is remembered here and bound again at the end, so that the rest of
    // the view lands where it should.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    const Vec4 fill(Rgb(background), 1);
    glClearBufferfv(GL_COLOR, 0, &fill.x);
    ViewSetup own = setup;
    // The picture holds this view alone, so the view's offset within its target must not be
    // applied.
    own.area.origin = Pixels(0);
    device.DrawBackdrop(geometry, own, stats);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace engine
