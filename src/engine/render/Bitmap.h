#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

using Pixels = glm::ivec2;

// A picture in memory: rows from the top, four bytes to a pixel, colours multiplied by alpha.
class Bitmap {
public:
    static constexpr int CHANNELS = 4;

    Bitmap() = default;
    explicit Bitmap(Pixels size, Color fill = Color{0, 0, 0, 0});

    // Nothing when the bytes are no picture. A size of zero draws an SVG at its own size.
    static std::optional<Bitmap> FromSvg(std::string_view text, Pixels size = Pixels(0));
    static std::optional<Bitmap> FromPng(std::string_view bytes);
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    Pixels Size() const { return size; }
    const std::uint8_t* Bytes() const { return bytes.data(); }
    std::uint8_t* Bytes() { return bytes.data(); }
    Color At(Pixels pixel) const;

    // Copies another picture in with its top left corner at the given pixel. It must fit.
    void Paste(const Bitmap& other, Pixels corner);
    void FlipVertically();
    // Clears what lies outside quarter circles of that radius in the corners.
    void RoundCorners(float radius);
    // A copy one pixel larger all round, with the outermost pixels repeated.
    Bitmap WithRepeatedBorder() const;
    // The next smaller level of a mipmap chain: half the size, rounded down but never below a pixel, each
    // pixel the average of those it covers.
    Bitmap Halved() const;

private:
    std::size_t OffsetOf(Pixels pixel) const {
        return (static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * CHANNELS;
    }

    Pixels size{0};
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
