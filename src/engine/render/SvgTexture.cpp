/*
 * Fills the parameters of an SVG text once, on construction, and rasterises the result at whatever
 * scale is asked for. Size and Paint both go through Rasterise, which reports a text that gives no
 * bitmap.
 */
#include "engine/render/SvgTexture.h"

#include <set>

#include "engine/data/Content.h"

namespace engine {
namespace {

constexpr std::string_view PARAMETER_OPENING = "var(--";

std::string FillParameters(std::string text, const Data& path, const Data& values) {
    // The key that names the file stands among the values but is no parameter.
    std::set<std::string> known{"svg"};
    for (size_t start = 0; (start = text.find(PARAMETER_OPENING, start)) != std::string::npos;) {
        const size_t nameStart = start + PARAMETER_OPENING.size();
        const size_t comma = text.find(',', nameStart);
        const size_t end = text.find(')', nameStart);
        // A missing comma is found as the largest possible position, so this catches it too.
        if (end == std::string::npos || comma > end) {
            path.Fail(path.Text() + " has a parameter without a default; write var(--name, #rrggbb)");
        }
        const std::string name = text.substr(nameStart, comma - nameStart);
        const size_t defaultStart = text.find_first_not_of(' ', comma + 1);
        const Data* given = values.Find(name);
        const std::string value = given ? given->Text() : text.substr(defaultStart, end - defaultStart);
        text.replace(start, end + 1 - start, value);
        // Goes on after the inserted value, so an opening within it is not filled in turn.
        start += value.size();
        known.insert(name);
    }
    for (const auto& [name, value] : values.Entries()) {
        if (!known.contains(name)) {
            value.Fail(path.Text() + " has no parameter '" + name + "'");
        }
    }
    return text;
}

} // namespace

// The text is read through the path, so the path must be declared first in the class.
SvgTexture::SvgTexture(const Data& description)
    : path(description.IsText() ? description : *description.Find("svg")),
      text(FillParameters(Content::ReadBytes(path.Text(), path), path,
                          description.IsText() ? Data() : description)) {}

Vec2 SvgTexture::Size() const {
    if (!size) {
        size = Rasterise(Pixels(0)).Size();
    }
    return *size;
}

Bitmap SvgTexture::Paint(float scale, const Studio&) const {
    // Each side keeps at least one pixel: 40 by 10 at 0.04 rounds to 2 by 0 and becomes 2 by 1.
    return Rasterise(glm::max(Pixels(glm::round(Size() * scale)), 1));
}

Bitmap SvgTexture::Rasterise(Pixels pixels) const {
    std::optional<Bitmap> bitmap = Bitmap::FromSvg(text, pixels);
    if (!bitmap) {
        path.Fail(path.Text() + " is not an SVG picture with a size");
    }
    return std::move(*bitmap);
}

} // namespace engine
