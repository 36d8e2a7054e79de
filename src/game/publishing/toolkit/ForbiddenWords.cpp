/*
 * Matches names against a word list kept in memory for the run. The list and the name under test
 * go through the same Normalized step, so a plain substring search is enough. Load fills the
 * shared list and isForbidden calls it first, so callers need no set-up.
 */
#include "game/publishing/toolkit/ForbiddenWords.h"

#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "game/Prelude.h"

namespace game::NX {
namespace {

// All that Unicode counts as white space.
constexpr std::string_view SPACES[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                       "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                       "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                       "\u2029", "\u202f", "\u205f", "\u3000"};

PerRun<std::vector<std::string>> words;

// Splitting at a space and joining with nothing deletes it: "Bad Wo rd" ends as "badword".
std::string Normalized(std::string text) {
    for (const std::string_view space : SPACES) {
        text = fmt::to_string(fmt::join(strings::Split(text, space), ""));
    }
    return strings::ToLower(std::move(text));
}

} // namespace

void ForbiddenWords::Load() {
    if (!words->empty()) {
        return;
    }
    for (const std::string& line : strings::Split(Resources::LoadText("ForbiddenWords").value_or(""), "\n")) {
        if (line.starts_with("--")) {
            continue;
        }
        // One line may hold several words parted by "、".
        for (const std::string& piece : strings::Split(line, "、")) {
            words->push_back(Normalized(piece));
        }
    }
    // An entry with nothing left would be found in any name and forbid them all.
    std::erase(*words, "");
}

bool ForbiddenWords::isForbidden(const std::string& word) {
    Load();
    const std::string text = Normalized(word);
    return std::ranges::any_of(*words,
                               [&](const std::string& bad) { return text.find(bad) != std::string::npos; });
}

} // namespace game::NX
