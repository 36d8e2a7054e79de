/*
 * Sends drawing to a framebuffer of its own from construction to destruction, then binds the one
 * that was bound before. Targets that overlap therefore have to end in the reverse order of their
 * making. Read expects this framebuffer to be bound still, and leaves it bound, so drawing can go
 * on afterwards.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/PackedColor.h"

namespace engine {

namespace {

// Every OpenGL ES 3 driver has this many.
constexpr GLsizei SAMPLES = 4;

// Zero samples give plain storage. Only the draw binding is touched, so Read can attach a buffer
// to its resolving framebuffer while this target stays bound for reading.
void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, Pixels size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace

RenderTarget::RenderTarget(Pixels size, Color background, Smoothing smoothing)
    : size(size), smoothing(smoothing) {
    const GLsizei samples = smoothing == Smoothing::MULTISAMPLED ? SAMPLES : 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, DrawnSize(), samples);
    Attach(depthAndStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, DrawnSize(), samples);

    // Shaders write colours multiplied by their alpha, so the background has to be too. Depth and
    // stencil are not cleared here.
    const Vec4 fill = Premultiplied(background);
    glClearBufferfv(GL_COLOR, 0, &fill.x);
}

RenderTarget::~RenderTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// A target of 4 by 4 is drawn at 8 by 8 when supersampled.
Pixels RenderTarget::DrawnSize() const {
    return smoothing == Smoothing::SUPERSAMPLED ? size * 2 : size;
}

Bitmap RenderTarget::Read() const {
    if (smoothing == Smoothing::SUPERSAMPLED) {
        Bitmap drawn(DrawnSize());
        // GL gives the bottom row first, hence the flip.
        glReadPixels(0, 0, drawn.Size().x, drawn.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.Bytes());
        drawn.FlipVertically();
        return drawn.Halved();
    }
    // OpenGL ES can't read pixels straight from a multisampled framebuffer, so a blit first
    // resolves them into a plain one of the same size and format.
    const GlFramebuffer resolved;
    const GlRenderbuffer resolvedColor;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Name());
    Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    bitmap.FlipVertically();
    return bitmap;
}

} // namespace engine
