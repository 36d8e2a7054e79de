#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Data;
struct ContentFile;
} // namespace engine

namespace game {

// Goes through the content folder and the code that names its files for the faults that would otherwise
// show only on a screen that no test opens: a name that leads to no file or template, a file that nothing
// reaches, and a character that the fonts lack. Reaching starts from what the code names and from the
// sound recipes, which the build renders.
class ContentAudit {
public:
    struct Findings {
        std::vector<std::string> missing;
        std::vector<std::string> unused;
        std::vector<std::string> unshowable;
    };

    // Reads the files below Content::Root(), and the sources below `codeFolders` and `shownCode`, whose
    // string literals may name content. Only the game's own, `shownCode`, must name what is there, and only
    // its literals can reach the screen.
    static Findings Run(const std::vector<std::filesystem::path>& codeFolders,
                        const std::vector<std::filesystem::path>& shownCode);

private:
    struct Literal {
        std::string text;
        std::string where;
    };

    ContentAudit();

    void ReadContent();
    void ReadCode(const std::vector<std::filesystem::path>& folders, bool shown);
    // Code that tests and tools hold may name what is not there on purpose; content and the game may not.
    void FollowText(const std::string& file, const std::string& text, const std::string& where, bool strict);
    void FollowTemplates(const std::string& path, const engine::ContentFile& file);
    void FollowData(const std::string& file, const engine::Data& data);
    void FollowLiteral(const Literal& literal, bool strict);
    bool IsTemplateOf(const std::string& file, const std::string& name) const;
    void CheckCharacters(const std::string& text, const std::string& where);
    std::vector<std::string> Unreached() const;

    std::set<std::string> files;   // Paths below the root, with their endings.
    std::set<std::string> folders; // The same, of folders.
    std::set<std::string> roots;
    std::map<std::string, std::set<std::string>> named; // What each YAML file names.
    std::map<std::string, std::string> recipes; // The sounds that the build renders, with their files.
    std::set<std::string> texts;                // Every word of content and code, in which sounds are named.
    std::set<char32_t> checked;
    Findings findings;
};

} // namespace game
