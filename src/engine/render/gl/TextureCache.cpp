#include "engine/render/gl/TextureCache.h"

#include <bit>

#include "engine/render/DistanceFieldTexture.h"

namespace engine {
namespace {

constexpr int SHEET_SIDE = 2048;
// The pictures of the start fill about one sheet, and those made later come a few at a time, so the sheets
// that take them are smaller. A driver fills all of a texture's memory when it is made, and a later large
// sheet stayed two thirds empty in a round of play.
constexpr int LARGE_SHEETS = 1;
constexpr int LATER_SHEET_SIDE = 1024;
constexpr int MAX_SIDE_ON_SHEET = 600;
constexpr int MAX_HALVINGS = 2;
constexpr int MAX_DOUBLINGS = 3;
// No picture is doubled beyond this many canvas units.
constexpr float MAX_DOUBLED_SIDE = 1100;
// A warm-up paints pictures of more pixels than this on another thread, where one takes tens of milliseconds
// and a frame waits for none of it.
constexpr int LARGEST_PAINTED_AT_ONCE = 512 * 512;
// A picture is stretched by this much before it is painted at double the size.
constexpr float TOLERATED_STRETCH = 1.2f;
// The screen's scale is rounded up to a multiple of this, so that dragging a window's edge repaints seldom.
constexpr float SCREEN_SCALE_STEP = 0.125f;

int DoublingsFor(const Texture& texture, float magnification) {
    if (!texture.IsScalable()) {
        return 0;
    }
    const Vec2 size = texture.Size();
    const int most =
        std::clamp(FloorToInt(std::log2(MAX_DOUBLED_SIDE / std::max(size.x, size.y))), 0, MAX_DOUBLINGS);
    return std::clamp(CeilToInt(std::log2(magnification / TOLERATED_STRETCH)), -MAX_HALVINGS, most);
}

void Upload(GLuint texture, Pixels corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size().x, bitmap.Size().y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Bytes());
}

} // namespace

void TextureCache::SetScreenScale(float scale) {
    const float stepped = std::ceil(scale / SCREEN_SCALE_STEP) * SCREEN_SCALE_STEP;
    if (stepped != screenScale) {
        screenScale = stepped;
        painting.clear();
        entries.clear();
        sheets.clear();
        textures.clear();
    }
}

TextureCache::Specimens TextureCache::MakeSpecimens() {
    // Sheets have sides of a power of two, and a glyph sheet is one.
    const Bitmap even(Pixels(4));
    const Bitmap odd(Pixels(3));
    return {.pictures = {StoreAlone(even).texture, StoreAlone(odd).texture},
            .tiled = {StoreTiled(even).texture, StoreTiled(odd).texture},
            .field = NewTexture(GL_R8, even.Size())};
}

TextureCache::Region TextureCache::Find(const Texture& texture, float magnification) {
    return FindDoubled(texture, DoublingsFor(texture, magnification));
}

TextureCache::Region TextureCache::FindTiled(const Texture& texture) {
    Region& region = EntryOf(texture).tiled;
    if (!region.texture) {
        region = StoreTiled(Paint(texture, 0));
    }
    return region;
}

TextureCache::Region TextureCache::FindField(const DistanceFieldTexture& field) {
    Entry& entry = EntryOf(field);
    const Pixels size = field.Size();
    if (!entry.field.texture) {
        entry.field.texture = NewTexture(GL_R8, size);
    }
    if (entry.fieldRevision != field.Revision()) {
        glBindTexture(GL_TEXTURE_2D, entry.field.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int y = 0; y < size.y; ++y) {
            if (field.RevisionOfRow(y) > entry.fieldRevision) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, 1, GL_RED, GL_UNSIGNED_BYTE, field.Row(y));
            }
        }
        entry.fieldRevision = field.Revision();
    }
    return entry.field;
}

void TextureCache::LimitWarmUp(std::chrono::steady_clock::time_point until) {
    warmUpUntil = until;
    warmUpMadeAny = false;
    warmUpCut = false;
    KeepWhatWasPainted();
}

TextureCache::Region TextureCache::WarmUp(const Texture& texture, float magnification) {
    MakeSizes(texture, magnification);
    const int wanted = DoublingsFor(texture, magnification);
    const Entry& entry = EntryOf(texture);
    for (auto made = entry.sizes.rbegin(); made != entry.sizes.rend(); ++made) {
        if (made->first <= wanted && made->second.texture) {
            return made->second;
        }
    }
    return {};
}

// A large picture takes as long to paint as a frame may, so a frame makes no more of them once its share
// of time is spent, and leaves the rest of the sizes to the next.
void TextureCache::MakeSizes(const Texture& texture, float magnification) {
    const int largest = DoublingsFor(texture, std::max(magnification, 1.0f));
    Entry& entry = EntryOf(texture);
    for (int doublings = DoublingsFor(texture, 0); doublings <= largest; ++doublings) {
        if (const auto made = entry.sizes.find(doublings);
            made != entry.sizes.end() && made->second.texture) {
            continue;
        }
        if (entry.painted.contains(doublings)) {
            continue;
        }
        if (warmUpCut || (warmUpMadeAny && std::chrono::steady_clock::now() >= warmUpUntil)) {
            warmUpCut = true;
            return;
        }
        if (PaintsElsewhere(texture, doublings)) {
            PaintElsewhere(texture, doublings);
        } else {
            FindDoubled(texture, doublings);
        }
        warmUpMadeAny = true;
    }
}

bool TextureCache::PaintsElsewhere(const Texture& texture, int doublings) const {
    const Vec2 pixels = texture.Size() * std::ldexp(screenScale, doublings);
    return texture.PaintsAnywhere() && pixels.x * pixels.y > LARGEST_PAINTED_AT_ONCE;
}

// The texture is kept alive by its entry, and its size was asked for here, so the thread only reads it.
void TextureCache::PaintElsewhere(const Texture& texture, int doublings) {
    const float scale = std::ldexp(screenScale, doublings);
    EntryOf(texture).painted[doublings] =
        std::async(std::launch::async, [&texture, scale] { return texture.Paint(scale, {}); });
    painting.emplace_back(&texture, doublings);
}

void TextureCache::KeepWhatWasPainted() {
    std::vector<std::pair<const Texture*, int>> done;
    for (const auto& [texture, doublings] : painting) {
        const std::future<Bitmap>& bitmap = entries.at(texture).painted.at(doublings);
        if (bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            done.emplace_back(texture, doublings);
        }
    }
    for (const auto& [texture, doublings] : done) {
        FindDoubled(*texture, doublings);
    }
}

TextureCache::Entry& TextureCache::EntryOf(const Texture& texture) {
    Entry& entry = entries[&texture];
    if (!entry.owner) {
        entry.owner = texture.shared_from_this();
    }
    return entry;
}

// What is being painted elsewhere is waited for rather than painted twice.
TextureCache::Region TextureCache::FindDoubled(const Texture& texture, int doublings) {
    Entry& entry = EntryOf(texture);
    Region& region = entry.sizes[doublings];
    if (region.texture) {
        return region;
    }
    Bitmap bitmap;
    if (const auto painted = entry.painted.find(doublings); painted != entry.painted.end()) {
        std::future<Bitmap> future = std::move(painted->second);
        entry.painted.erase(painted);
        std::erase(painting, std::pair(&texture, doublings));
        ++picturesMade;
        bitmap = future.get();
    } else {
        bitmap = Paint(texture, doublings);
    }
    region = Store(bitmap);
    region.opacity = &entry.opacities.insert_or_assign(doublings, Opacity(bitmap)).first->second;
    return region;
}

TextureCache::Region TextureCache::Store(const Bitmap& bitmap) {
    const bool small = std::max(bitmap.Size().x, bitmap.Size().y) <= MAX_SIDE_ON_SHEET;
    return small ? StoreOnSheet(bitmap) : StoreAlone(bitmap);
}

Bitmap TextureCache::Paint(const Texture& texture, int doublings) {
    ++picturesMade;
    return texture.Paint(std::ldexp(screenScale, doublings), studio);
}

TextureCache::Region TextureCache::StoreOnSheet(const Bitmap& bitmap) {
    // The border keeps a picture's neighbours from bleeding into it.
    const Bitmap bordered = bitmap.WithRepeatedBorder();
    for (size_t i = 0;; ++i) {
        if (i == sheets.size()) {
            const int side = i < LARGE_SHEETS ? SHEET_SIDE : LATER_SHEET_SIDE;
            sheets.push_back({NewTexture(GL_RGBA8, Pixels(side)), side, ShelfPacker(side)});
        }
        Sheet& sheet = sheets[i];
        if (const std::optional<Pixels> corner = sheet.packer.Place(bordered.Size())) {
            Upload(sheet.texture, *corner, bordered);
            return {sheet.texture, Vec2(*corner + 1) / Vec2(sheet.side),
                    Vec2(bitmap.Size()) / Vec2(sheet.side)};
        }
    }
}

TextureCache::Region TextureCache::StoreAlone(const Bitmap& bitmap) {
    const GLuint texture = NewTexture(GL_RGBA8, bitmap.Size());
    Upload(texture, Pixels(0), bitmap);
    return {texture};
}

// A tiled picture may run on to the horizon, where it would shimmer without smaller copies of itself. They
// are made here rather than by the driver, which in software compiles a shader of its own for each new shape
// of picture that it halves, and so would stall the frame.
TextureCache::Region TextureCache::StoreTiled(const Bitmap& bitmap) {
    const auto side = static_cast<unsigned>(std::max(bitmap.Size().x, bitmap.Size().y));
    const int levels = static_cast<int>(std::bit_width(side));
    Region region{NewTexture(GL_RGBA8, bitmap.Size(), levels)};
    Bitmap smaller;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) {
            smaller = (level == 1 ? bitmap : smaller).Halved();
        }
        const Bitmap& picture = level == 0 ? bitmap : smaller;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.Size().x, picture.Size().y, GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.Bytes());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return region;
}

GLuint TextureCache::NewTexture(GLenum format, Pixels size, int levels) {
    const GLuint texture = textures.emplace_back().Name();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace engine
