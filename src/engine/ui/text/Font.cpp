/*
 * Reads glyph widths and outlines through FreeType in font units and returns them in ems. Load()
 * picks the first face that has the character and loads the glyph into that face's slot, from
 * which Advance() and Outline() read at once, since the next load on the same face overwrites it.
 * Outlines pass through the four callbacks into a Pen, which flattens curves into segments.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/base/FatalError.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

const Font::File STANDARD_FILES[] = {
    {"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", "fonts-smiley-sans"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};

PerRun<std::optional<Font>> standard;

// How far, in ems, the straight pieces may stray from the curve that they stand for.
constexpr float CURVE_TOLERANCE = 0.001f;

// Receives an outline from FreeType and keeps it as straight segments.
struct Pen {
    float emsPerUnit;
    Vec2 at{0};
    std::vector<OutlineSegment> segments{};

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    void LineTo(Vec2 to) {
        segments.push_back({at, to});
        at = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = at;
        const float bend =
            std::max(glm::length(from - 2.f * first + second), glm::length(first - 2.f * second + to));
        // A cubic cut into n equal steps strays by at most 0.75 * bend / n², so a bend of 0.1 em
        // needs the root of 75, rounded up to 9. Evenly spaced points on a line give 0 steps, and
        // the last LineTo() alone draws it.
        const float steps = std::ceil(std::sqrt(0.75f * bend / CURVE_TOLERANCE));
        for (float step = 1; step < steps; ++step) {
            const float t = step / steps;
            const float s = 1 - t;
            LineTo(s * s * s * from + 3 * s * t * (s * first + t * second) + t * t * t * to);
        }
        // Ends on the given point itself, not on a computed one, so that the next piece starts
        // exactly there and the outline closes.
        LineTo(to);
    }
};

// Starts a new contour without adding a segment; FreeType closes each contour with a line back to
// its start. A callback that returned anything but 0 would stop the decomposition.
int Move(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.at = pen.Point(to);
    return 0;
}

int Line(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.LineTo(pen.Point(to));
    return 0;
}

int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    // A quadratic curve is the cubic whose inner points lie two thirds of the way from each end to
    // the control point: for 0, 3 and 6 they are 2 and 4.
    const Vec2 pull = 2.f * pen.Point(control);
    pen.CurveTo((pen.at + pull) / 3.f, (pen.Point(to) + pull) / 3.f, pen.Point(to));
    return 0;
}

int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(to));
    return 0;
}

} // namespace

Font& Font::Standard() {
    if (!*standard) {
        standard->emplace(STANDARD_FILES);
    }
    return **standard;
}

Font::Font(std::span<const File> files) {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) {
        throw FatalError("cannot start FreeType");
    }
    // Owned before any face is opened, so that a throw below still closes the library and the
    // faces with it.
    library.reset(opened);
    for (const File& file : files) {
        if (FT_New_Face(opened, file.path.c_str(), 0, &faces.emplace_back()) != 0) {
            throw FatalError(
                fmt::format("cannot read the font {}: install the package {}", file.path, file.package));
        }
    }
}

bool Font::Has(char32_t code) const {
    return std::ranges::any_of(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, code) != 0; });
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        const FT_FaceRec& face = Load(code);
        // An advance of 500 units at 1000 units to the em is kept as 0.5.
        entry->second = static_cast<float>(face.glyph->advance.x) / face.units_per_EM;
    }
    return entry->second;
}

std::vector<OutlineSegment> Font::Outline(char32_t code) {
    const FT_FaceRec& face = Load(code);
    const FT_Outline_Funcs strokes{Move, Line, Conic, Cubic, 0, 0};
    Pen pen{1.f / face.units_per_EM};
    FT_Outline_Decompose(&face.glyph->outline, &strokes, &pen);
    return std::move(pen.segments);
}

// A character that no file has shows as the first file's placeholder.
FT_FaceRec& Font::Load(char32_t code) {
    const auto found =
        std::ranges::find_if(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, code) != 0; });
    FT_Face face = found != faces.end() ? *found : faces.front();
    FT_Load_Char(face, code, FT_LOAD_NO_SCALE);
    return *face;
}

void Font::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

} // namespace engine
