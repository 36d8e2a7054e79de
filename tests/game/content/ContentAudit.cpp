/*
 * Finds names in content and code that lead nowhere, characters that no font can show, and
 * packaged files and sounds that nothing uses. Content files and the string literals of C++
 * sources feed one graph: `roots` holds the files in use by themselves or through code, and
 * `named` leads from a file to those it names. Unreached walks this graph, so it has to come after
 * all the reading. Names are recognised by their shape and then compared with the packaged files
 * and folders, so text that merely looks like a path is passed over.
 */
#include "ContentAudit.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/FatalError.h"
#include "engine/base/Strings.h"
#include "engine/data/Content.h"
#include "engine/data/ContentFile.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace game {
namespace {

using namespace engine;

constexpr std::string_view YAML = ".yaml";
// Packaged files that code asks for by a shorter name: Resources by path without ending, and the
// streaming folder by file name.
constexpr std::string_view RESOURCES = "resources/";
constexpr std::string_view STREAMING = "streaming/";

// How content and code write a file's name: "kit/colors", "kit/kit#button", "kit/icons/coin.svg".
const std::regex NAME(R"(([a-z][a-z0-9_]*(/[A-Za-z0-9_.\-]+)+)(#([A-Za-z0-9_]*))?)");

// Literals of another shape are not looked up below the two folders above. An empty one does not
// fit either, which spares a walk over everything in resources.
const std::regex PACKAGED(R"([A-Za-z0-9_][A-Za-z0-9_./\-]*)");

// "kit/kit#button" gives the base "kit/kit", the template "button" and the folder "kit". Without a
// '#' the template name is empty.
struct Name {
    std::string base;
    std::string templateName;
    std::string folder; // The first part of the path.
};

// The whole text has to fit, so a path in the middle of a sentence is not taken for a name.
std::optional<Name> ParseName(const std::string& text) {
    std::smatch match;
    if (!std::regex_match(text, match, NAME)) {
        return std::nullopt;
    }
    const std::string base = match[1];
    // NAME asks for at least one slash, so there is always a first part to cut off.
    return Name{base, match[4], base.substr(0, base.find('/'))};
}

std::string StemOf(const std::string& path) {
    return path.ends_with(YAML) ? path.substr(0, path.size() - YAML.size()) : path;
}

bool IsBodyEmpty(const ContentFile& file) {
    return file.body.IsMap() && file.body.Entries().empty();
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// The string literals of a C++ source, with their lines, leaving out comments, characters and includes.
class LiteralReader {
public:
    explicit LiteralReader(std::string source) : source(std::move(source)) {}

    // Moves the literals out, so a reader can be used only once.
    std::vector<std::pair<std::string, int>> Read() {
        while (at < source.size()) {
            Step();
        }
        return std::move(literals);
    }

private:
    void Step() {
        const std::string_view rest = std::string_view(source).substr(at);
        // Comments come first so that a quote inside them opens nothing. A raw string has to be
        // recognised at its R, before the plain quote behind it is reached.
        if (rest.starts_with("//") || rest.starts_with("#include")) {
            SkipPast("\n");
        } else if (rest.starts_with("/*")) {
            SkipPast("*/");
        } else if (rest.starts_with("R\"") && !IsIdentifierBefore()) {
            ReadRaw();
        } else if (rest.front() == '"') {
            ReadQuoted('"', true);
        } else if (rest.front() == '\'' && !IsIdentifierBefore()) {
            // A character literal is read through but not kept; otherwise the quote in '"' would
            // open a string.
            ReadQuoted('\'', false); // Not a digit separator.
        } else {
            Advance(1);
        }
    }

    // An R or a quote right after a letter, digit or underscore belongs to the word before it, as
    // in 1'000. The cast is needed because isalnum is undefined for negative values, which the
    // bytes of UTF-8 text can be.
    bool IsIdentifierBefore() const {
        return at > 0 &&
               (std::isalnum(static_cast<unsigned char>(source[at - 1])) != 0 || source[at - 1] == '_');
    }

    // All reading moves on through here, so `line` also counts the line breaks inside comments and
    // raw strings. It stops at the end of the source.
    void Advance(size_t count) {
        for (size_t end = std::min(source.size(), at + count); at < end; ++at) {
            line += source[at] == '\n' ? 1 : 0;
        }
    }

    // Goes past the end mark itself; if there is none, the rest of the source is skipped.
    void SkipPast(std::string_view end) {
        const size_t found = source.find(end, at);
        Advance(found == std::string::npos ? source.size() : found - at + end.size());
    }

    void ReadQuoted(char quote, bool keep) {
        const int startLine = line;
        std::string text;
        Advance(1);
        while (at < source.size() && source[at] != quote) {
            // Escapes are not decoded: the backslash is dropped and the next character kept, so
            // that an escaped quote does not end the literal.
            if (source[at] == '\\' && at + 1 < source.size()) {
                Advance(1);
            }
            text += source[at];
            Advance(1);
        }
        Advance(1);
        if (keep) {
            literals.emplace_back(std::move(text), startLine);
        }
    }

    void ReadRaw() {
        const int startLine = line;
        const size_t open = source.find('(', at);
        // The characters between the quote and the parenthesis are repeated at the end: after R"x(
        // only )x" closes the text, and a plain )" inside belongs to it.
        const std::string end = ")" + source.substr(at + 2, open - at - 2) + "\"";
        const size_t close = source.find(end, open);
        literals.emplace_back(source.substr(open + 1, close - open - 1), startLine);
        Advance(close + end.size() - at);
    }

    std::string source;
    size_t at = 0;
    int line = 1;
    std::vector<std::pair<std::string, int>> literals;
};

} // namespace

ContentAudit::ContentAudit() {
    for (const std::string& path : Content::List("", "")) {
        files.insert(path);
        // Notes all folders above a file: "kit/icons/coin.svg" gives "kit/icons" and "kit". The
        // parent of a single name is empty, which ends the loop.
        for (auto folder = std::filesystem::path(path).parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            folders.insert(folder);
        }
    }
}

// `codeFolders` only help to decide what is in use, while `shownCode` must also name existing
// files and use characters the fonts have. A character is reported once, so the order of the
// readings decides which place a finding mentions.
ContentAudit::Findings ContentAudit::Run(const std::vector<std::filesystem::path>& codeFolders,
                                         const std::vector<std::filesystem::path>& shownCode) {
    ContentAudit audit;
    // Any text may come to show a number, and a player's or rival's name is made of these.
    for (char32_t code = ' '; code <= '~'; ++code) {
        audit.CheckCharacters(EncodeUtf8(std::u32string(1, code)), "the printable ASCII characters");
    }
    audit.ReadContent();
    audit.ReadCode(codeFolders, false);
    audit.ReadCode(shownCode, true);
    // Asked any earlier, this would list files as unused that a later reading finds a name for.
    audit.findings.unused = audit.Unreached();
    // Content often names a file both as written and as its templates expand.
    for (std::vector<std::string>* list : {&audit.findings.missing, &audit.findings.unshowable}) {
        // unique drops only equal neighbours, hence the sorting.
        std::ranges::sort(*list);
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return std::move(audit.findings);
}

void ContentAudit::ReadContent() {
    for (const std::string& path : files) {
        if (!path.ends_with(YAML)) {
            continue;
        }
        const std::string stem = StemOf(path);
        const bool isSounds = stem.find("/sounds/") != std::string::npos || stem.starts_with("sounds/");
        try {
            const ContentFile& file = Content::File(stem);
            // Sound files count as used without being named, because their recipes are called by
            // key. Each key is looked for among the words of all texts later, in Unreached.
            if (isSounds) {
                roots.insert(path);
                for (const Data::Entry& recipe : file.body.Entries()) {
                    recipes.emplace(recipe.key, path);
                }
            }
            for (const ContentFile* imported : file.imports) {
                // An import counts like a name, so an imported file is in use only if a file that
                // imports it is.
                named[path].insert(imported->name + std::string(YAML));
            }
            FollowData(path, file.templates);
            FollowData(path, file.constants);
            FollowData(path, file.body);
            // Names that templates put together show only once they are used.
            if (!IsBodyEmpty(file)) {
                FollowData(path, Content::Load(stem));
            }
            FollowTemplates(path, file);
        } catch (const FatalError& error) {
            // One broken file becomes a finding and the others are still read. What was followed
            // before the error stays recorded.
            findings.missing.emplace_back(error.what());
        }
    }
}

// A template that needs its user's parameters cannot stand alone; the names in those that can count as
// the file's, as a template's own names do.
void ContentAudit::FollowTemplates(const std::string& path, const ContentFile& file) {
    for (const Data::Entry& entry : file.templates.Entries()) {
        try {
            FollowData(path, Content::Load(file.name + "#" + entry.key));
        } catch (const FatalError&) {
        }
    }
}

// Goes down through lists and maps to the texts. Keys are checked for their characters but are not
// followed as names.
void ContentAudit::FollowData(const std::string& file, const Data& data) {
    if (data.IsText()) {
        CheckCharacters(data.Text(), data.Where());
        FollowText(file, data.Text(), data.Where(), true);
    } else if (data.IsList()) {
        for (const Data& item : data.Items()) {
            FollowData(file, item);
        }
    } else if (data.IsMap()) {
        for (const Data::Entry& entry : data.Entries()) {
            CheckCharacters(entry.key, entry.value.Where());
            FollowData(file, entry.value);
        }
    }
}

// Records the words of a text, then follows the text as a name if it is one. An empty `file`
// stands for code and makes the named file a root; otherwise the name is noted under the file it
// stands in. `strict` decides only whether a missing file is reported: a template that an existing
// file lacks is reported either way.
void ContentAudit::FollowText(const std::string& file, const std::string& text, const std::string& where,
                              bool strict) {
    // A clip's event plays one as "Sound boss_rake".
    for (const std::string& word : strings::Split(text, " ")) {
        texts.insert(word);
    }
    // In "kit/kit#$kind" the file is known before the template is.
    const std::optional<Name> name = ParseName(text.substr(0, text.find("#$")));
    // Text such as "and/or" has the shape of a name, but its first part is no packaged folder. A
    // name that is itself a folder is no missing file; FollowLiteral deals with those.
    if (!name || !folders.contains(name->folder) || folders.contains(name->base)) {
        return;
    }
    // "kit/icons/coin.svg" is found as it is written, "kit/colors" only with the YAML ending
    // added.
    const std::string path = files.contains(name->base) ? name->base : name->base + std::string(YAML);
    if (!files.contains(path)) {
        if (strict) {
            findings.missing.push_back(fmt::format("{} names {}, which is not there", where, Quoted(text)));
        }
    } else if (!name->templateName.empty() && !IsTemplateOf(name->base, name->templateName)) {
        findings.missing.push_back(
            fmt::format("{} names {}, a template that {} does not have", where, Quoted(text), name->base));
    } else {
        (file.empty() ? roots : named[file]).insert(path);
    }
}

// As a template is found: in the file or in what it imports.
bool ContentAudit::IsTemplateOf(const std::string& file, const std::string& name) const {
    std::vector<const ContentFile*> waiting{&Content::File(file)};
    std::set<const ContentFile*> seen;
    while (!waiting.empty()) {
        const ContentFile* next = waiting.back();
        waiting.pop_back();
        if (next->templates.Find(name)) {
            return true;
        }
        // Files that import each other would go round without end if one already seen could add
        // its imports again.
        if (seen.insert(next).second) {
            waiting.insert(waiting.end(), next->imports.begin(), next->imports.end());
        }
    }
    return false;
}

// Searches the folders at any depth for .cpp and .h files. `shown` is passed on as the strictness
// of names and also turns on the check of characters.
void ContentAudit::ReadCode(const std::vector<std::filesystem::path>& codeFolders, bool shown) {
    for (const std::filesystem::path& folder : codeFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") {
                continue;
            }
            std::ostringstream source;
            source << std::ifstream(path).rdbuf();
            for (auto& [text, line] : LiteralReader(std::move(source).str()).Read()) {
                const Literal literal{std::move(text), fmt::format("{}:{}", path.string(), line)};
                FollowLiteral(literal, shown);
                if (shown) {
                    CheckCharacters(literal.text, literal.where);
                }
            }
        }
    }
}

// Tries the literal as a content name, as a folder, as a file name in the streaming folder and as
// a path in resources without its ending. Several of these may fit, and each match adds its own
// roots.
void ContentAudit::FollowLiteral(const Literal& literal, bool strict) {
    FollowText("", literal.text, literal.where, strict);
    // Code that names a folder puts together the names of the files in it.
    if (folders.contains(literal.text)) {
        for (const std::string& file : files) {
            // Only files directly in the folder count: "kit/icons" takes "kit/icons/coin.svg" but
            // nothing from a folder below it.
            if (std::filesystem::path(file).parent_path() == literal.text) {
                roots.insert(file);
            }
        }
    }
    if (!std::regex_match(literal.text, PACKAGED)) {
        return;
    }
    if (const std::string streamed = std::string(STREAMING) + literal.text; files.contains(streamed)) {
        roots.insert(streamed);
    }
    const std::string resource = std::string(RESOURCES) + literal.text;
    // In the sorted set all paths with this beginning lie together. For "hero" that takes in
    // "resources/hero2.png" too, and the comparison without the ending leaves only files such as
    // "resources/hero.png".
    for (auto file = files.lower_bound(resource); file != files.end() && file->starts_with(resource);
         ++file) {
        if (std::filesystem::path(*file).replace_extension() == resource) {
            roots.insert(*file);
        }
    }
}

void ContentAudit::CheckCharacters(const std::string& text, const std::string& where) {
    for (const char32_t code : DecodeUtf8(text)) {
        // Control characters such as line breaks need no glyph. A character joins `checked` before
        // the font is asked, so it is looked up once and reported only with the first place it was
        // met.
        if (code >= ' ' && checked.insert(code).second && !Font::Standard().Has(code)) {
            findings.unshowable.push_back(fmt::format("{}: no font has '{}' (U+{:04X})", where,
                                                      EncodeUtf8(std::u32string(1, code)),
                                                      static_cast<uint32_t>(code)));
        }
    }
}

// Follows `named` from the roots on. A file named only by files that are themselves out of reach
// therefore counts as unused too.
std::vector<std::string> ContentAudit::Unreached() const {
    std::set<std::string> reached;
    std::vector<std::string> waiting(roots.begin(), roots.end());
    while (!waiting.empty()) {
        const std::string next = waiting.back();
        waiting.pop_back();
        // Files may name each other in a circle, so one that was already reached is not followed
        // again.
        if (!reached.insert(next).second) {
            continue;
        }
        if (const auto found = named.find(next); found != named.end()) {
            waiting.insert(waiting.end(), found->second.begin(), found->second.end());
        }
    }
    std::vector<std::string> unreached;
    // Needs both sides sorted alike, which the two sets are.
    std::ranges::set_difference(files, reached, std::back_inserter(unreached));
    for (const auto& [recipe, file] : recipes) {
        // A recipe is no file of its own. It counts as used once its key was a word of some text,
        // as "Sound boss_rake" uses boss_rake.
        if (!texts.contains(recipe)) {
            unreached.push_back(fmt::format("the sound {} of {}", recipe, file));
        }
    }
    return unreached;
}

} // namespace game
