#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/DistanceField.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// The shapes and widths of characters, each from the first of several font files that has it.
// All measures are in ems.
class Font {
public:
    struct File {
        std::string path;
        std::string package; // what to install when the file is missing
    };

    // The typeface of every text: Smiley Sans, then WenQuanYi Micro Hei for what that lacks.
    static Font& Standard();

    // Throws a FatalError that names the package to install when a file cannot be read.
    explicit Font(std::span<const File> files);

    // False for a character that would show as the placeholder.
    bool Has(char32_t code) const;
    float Advance(char32_t code);
    std::vector<OutlineSegment> Outline(char32_t code);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    FT_FaceRec_& Load(char32_t code);

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    std::vector<FT_FaceRec_*> faces; // closed with the library
    std::unordered_map<char32_t, float> advances;
};

} // namespace engine
