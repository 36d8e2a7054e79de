#pragma once

#include <chrono>
#include <future>
#include <map>
#include <unordered_map>

#include "engine/render/Opacity.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

class DistanceFieldTexture;

// The graphics memory behind textures. A scalable one is painted at its own size on this screen and, as
// needed, at doubles and halves of that, so it is always sharp and a size that is animated makes only a few.
// Small pictures share sheets, which lets a whole screen of them be drawn in one call.
class TextureCache {
public:
    // Where a picture lies in a GL texture.
    struct Region {
        GLuint texture = 0;
        Vec2 origin{0};
        Vec2 extent{1};
        // Of a picture that is drawn whole, and for as long as it is kept.
        const Opacity* opacity = nullptr;
    };

    // One small texture of each kind that pictures are kept in, with sides that are powers of two and sides
    // that are not, since a software driver compiles a shader of its own for each.
    struct Specimens {
        // As on a sheet first.
        std::vector<GLuint> pictures;
        std::vector<GLuint> tiled;
        GLuint field = 0;
    };

    explicit TextureCache(Texture::Studio studio) : studio(std::move(studio)) {}

    // Pixels to a canvas unit. A change drops everything, so call it between frames only.
    void SetScreenScale(float scale);

    // `magnification` is the drawn size over the texture's own.
    Region Find(const Texture& texture, float magnification);
    // The picture alone in a texture that repeats.
    Region FindTiled(const Texture& texture);
    Region FindField(const DistanceFieldTexture& field);
    // From now on a warm-up makes pictures until then, and at least one, and then stops short.
    void LimitWarmUp(std::chrono::steady_clock::time_point until);
    // Makes the smaller sizes too, so that growing from nothing makes none. Gives the size that the
    // magnification asks for, or while that is not yet made the largest below it, which draws the same way.
    Region WarmUp(const Texture& texture, float magnification);
    // Whether a warm-up has stopped short since it was last limited.
    bool IsWarmUpCut() const { return warmUpCut; }
    // Whether a picture that a warm-up asked for is still being painted on another thread. It is kept once
    // a warm-up is limited again after it is done, or at once when it is needed.
    bool IsPainting() const { return !painting.empty(); }

    // They last until the screen's scale changes.
    Specimens MakeSpecimens();

    // How many pictures have been made so far.
    int PicturesMade() const { return picturesMade; }

private:
    struct Entry {
        // Keeps the address that the entry is filed under from being used again.
        TexturePtr owner;
        // By the number of doublings.
        std::map<int, Region> sizes;
        std::map<int, Opacity> opacities;
        Region tiled;
        Region field;
        int fieldRevision = 0;
        // Sizes being painted on another thread.
        std::map<int, std::future<Bitmap>> painted;
    };

    struct Sheet {
        GLuint texture;
        int side;
        ShelfPacker packer;
    };

    Entry& EntryOf(const Texture& texture);
    Region FindDoubled(const Texture& texture, int doublings);
    void MakeSizes(const Texture& texture, float magnification);
    bool PaintsElsewhere(const Texture& texture, int doublings) const;
    void PaintElsewhere(const Texture& texture, int doublings);
    void KeepWhatWasPainted();
    Bitmap Paint(const Texture& texture, int doublings);
    Region Store(const Bitmap& bitmap);
    Region StoreOnSheet(const Bitmap& bitmap);
    Region StoreAlone(const Bitmap& bitmap);
    Region StoreTiled(const Bitmap& bitmap);
    GLuint NewTexture(GLenum format, Pixels size, int levels = 1);

    Texture::Studio studio;
    float screenScale = 1;
    int picturesMade = 0;
    std::chrono::steady_clock::time_point warmUpUntil = std::chrono::steady_clock::time_point::max();
    bool warmUpMadeAny = false;
    bool warmUpCut = false;
    std::unordered_map<const Texture*, Entry> entries;
    // The entries and sizes of `Entry::painted`.
    std::vector<std::pair<const Texture*, int>> painting;
    std::vector<Sheet> sheets;
    std::vector<GlTexture> textures;
};

} // namespace engine
