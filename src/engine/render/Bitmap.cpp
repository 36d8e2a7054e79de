/*
 * Loads, saves and reshapes pictures held as RGBA bytes. Both loaders wrap their input in a stream
 * and pass SDL's surface to Adopt, which converts it and multiplies the colours by alpha. The
 * operations after that rely on this form: scaling or averaging all four channels alike keeps
 * colour and alpha in step. They find their bytes through OffsetOf, which checks no bounds.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/PackedColor.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. For empty input SDL
// returns null, which the loaders turn into nothing.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface, which may be null after a failed load, and frees it on every
// path.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    if (!original || original->w == 0 || original->h == 0)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h});
    std::uint8_t* to = bitmap.Bytes();
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's rows may be padded, so each starts at a multiple of the pitch; the bitmap's
        // rows follow each other without gaps.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += Bitmap::CHANNELS, to += Bitmap::CHANNELS) {
            // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) / 255 =
            // 101, where plain division would give 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

} // namespace

// The offset of the row after the last is the total byte count: 3x2 pixels take 2 * 3 * 4 = 24.
// OffsetOf reads the size member, which must therefore stay declared before bytes. The vector
// starts zeroed, so a fully transparent fill needs no loop.
Bitmap::Bitmap(Pixels size, Color fill) : size(size), bytes(OffsetOf({0, size.y})) {
    if (fill.a == 0)
        return;
    const PackedColor packed = Pack(Premultiplied(fill));
    const std::array<std::uint8_t, CHANNELS> channels{packed.r, packed.g, packed.b, packed.a};
    for (std::size_t offset = 0; offset < bytes.size(); offset += CHANNELS)
        std::ranges::copy(channels, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, Pixels size) {
    const Stream stream = Open(text);
    return stream ? Adopt(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // The 0 tells SDL_image not to close the stream, which Stream does itself; a second close
    // would free it twice.
    return stream ? Adopt(IMG_Load_RW(stream.get(), 0)) : std::nullopt;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the bytes, and saving does not write to them.
    void* borrowed = const_cast<std::uint8_t*>(bytes.data());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(borrowed, size.x, size.y, CHANNELS * 8,
                                                             size.x * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Color Bitmap::At(Pixels pixel) const {
    // Throws std::out_of_range if the offset lies past the last byte. The colour comes back still
    // multiplied by alpha.
    const std::uint8_t* rgba = &bytes.at(OffsetOf(pixel));
    return Color{rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

void Bitmap::Paste(const Bitmap& other, Pixels corner) {
    for (int y = 0; y < other.size.y; ++y) {
        // Copied row by row, because the two pictures' rows may differ in length.
        std::copy_n(other.Bytes() + other.OffsetOf({0, y}), other.size.x * CHANNELS,
                    Bytes() + OffsetOf(corner + Pixels(0, y)));
    }
}

void Bitmap::FlipVertically() {
    // With an odd height the middle row is its own mirror image and stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(Bytes() + OffsetOf({0, top}), Bytes() + OffsetOf({0, top + 1}),
                         Bytes() + OffsetOf({0, bottom}));
    }
}

void Bitmap::RoundCorners(float radius) {
    const Vec2 half = Vec2(size) / 2.0f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The distance of the pixel's centre beyond the inner rectangle where the arcs have
            // their centres; it is 0 along an axis that lies within it. In a 10x10 picture with
            // radius 4, pixel (0, 0) gives (3.5, 3.5), length 4.95 and coverage 0, while (0, 5)
            // gives (3.5, 0) and coverage 1, so straight edges stay whole.
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius), 0.0f);
            // The half pixel turns the cut into a ramp one pixel wide, which smooths the arc.
            const float coverage = Clamp01(radius - glm::length(intoCorner) + 0.5f);
            for (std::uint8_t& channel : std::span(Bytes() + OffsetOf({x, y}), CHANNELS)) {
                channel = static_cast<std::uint8_t>(channel * coverage);
            }
        }
    }
}

Bitmap Bitmap::WithRepeatedBorder() const {
    Bitmap larger(size + 2);
    for (int y = 0; y < larger.size.y; ++y) {
        for (int x = 0; x < larger.size.x; ++x) {
            // Shifts back by the border and clamps to the picture: at a width of 4, x = 0 reads
            // column 0 and x = 5 reads column 3.
            const Pixels nearest = glm::clamp(Pixels(x, y) - 1, Pixels(0), size - 1);
            std::memcpy(larger.Bytes() + larger.OffsetOf({x, y}), Bytes() + OffsetOf(nearest), CHANNELS);
        }
    }
    return larger;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(size / 2, 1));
    // The first of the pixels that a pixel of the half covers along one side; with an odd side some cover
    // three.
    const auto firstUnder = [](int index, int whole, int halved) { return index * whole / halved; };
    for (int y = 0; y < half.size.y; ++y) {
        // Each range ends where the next begins, so no source pixel is skipped or counted twice. A
        // side of 5 halves to 2: the first pixel covers 0 and 1, the second 2 to 4.
        const int top = firstUnder(y, size.y, half.size.y);
        const int bottom = std::max(firstUnder(y + 1, size.y, half.size.y), top + 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = firstUnder(x, size.x, half.size.x);
            const int right = std::max(firstUnder(x + 1, size.x, half.size.x), left + 1);
            std::array<int, CHANNELS> sum{};
            for (int fromY = top; fromY < bottom; ++fromY) {
                for (int fromX = left; fromX < right; ++fromX) {
                    const std::uint8_t* from = Bytes() + OffsetOf({fromX, fromY});
                    for (int channel = 0; channel < CHANNELS; ++channel) {
                        sum[channel] += from[channel];
                    }
                }
            }
            const int count = (bottom - top) * (right - left);
            std::uint8_t* to = half.Bytes() + half.OffsetOf({x, y});
            for (int channel = 0; channel < CHANNELS; ++channel) {
                // Adding half the count rounds to the nearest value instead of down.
                to[channel] = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
            }
        }
    }
    return half;
}

} // namespace engine
