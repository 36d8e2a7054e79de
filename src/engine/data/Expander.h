#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Data.h"

namespace engine {

struct ContentFile;

// Turns the template syntax of content files (use, with, each, when, override, $names and formulas)
// into plain Data; docs/content.md describes it. One Expander is one scope of names.
class Expander {
public:
    static Data Load(std::string_view name, const Data& from);

    static bool IsDirective(std::string_view key);
    static bool IsFormula(std::string_view text);

private:
    // A template or a file's body, with the file whose names it sees.
    struct Source {
        const ContentFile* file = nullptr;
        const Data* data = nullptr;
    };

    Expander(const ContentFile& file, int depth) : file(&file), depth(depth) {}

    static Source FindByPath(std::string_view name, const Data& from);
    static Source FindInFiles(const ContentFile& file, Data ContentFile::*table, std::string_view name);
    static Data Instantiate(Source source, const Data& arguments, int depth);

    Data Expand(const Data& data) const;
    Data ExpandText(const Data& data) const;
    Data ExpandMap(const Data& data) const;
    void ExpandItem(const Data& item, std::vector<Data>& into) const;
    void ExpandItemOnce(const Data& item, std::vector<Data>& into) const;
    Data Use(const Data& name, const Data* arguments) const;
    bool IsWanted(const Data& map) const;

    Data ValueOf(std::string_view name, const Data& from) const;
    std::string Calculate(std::string_view formula, const Data& from) const;
    std::string Interpolate(std::string_view text, const Data& from) const;

    const ContentFile* file;
    int depth;
    std::vector<Data::Entry> parameters; // Later ones hide earlier ones.
};

} // namespace engine
