/*
 * Resolves a name to the single subjects behind it by walking folders and template files depth
 * first. MembersOf() opens one level, and a name without members is itself the subject to visit.
 */
#include "gallery/Subjects.h"

#include <vector>

#include "engine/base/FatalError.h"
#include "engine/data/Content.h"
#include "engine/data/ContentFile.h"

namespace tools {
namespace {

using namespace engine;

constexpr std::string_view ENDING = ".yaml";

// The files of a folder, or the templates of a file that has no body; nothing for a single subject.
std::vector<std::string> MembersOf(const std::string& name) {
    std::vector<std::string> members;
    if (!Content::Exists(name)) {
        for (const std::string& path : Content::List(name, ENDING)) {
            members.push_back(path.substr(0, path.size() - ENDING.size()));
        }
    } else if (const ContentFile& file = Content::File(name);
               file.body.IsMap() && file.body.Entries().empty()) {
        for (const Data::Entry& entry : file.templates.Entries()) {
            members.push_back(name + "#" + entry.key);
        }
    }
    return members;
}

} // namespace

bool VisitSubjects(const std::string& name, const std::function<bool(const std::string&)>& visit,
                   const std::function<void(const std::string&, const std::string&)>& skip) {
    const std::vector<std::string> members = MembersOf(name);
    if (members.empty()) {
        return visit(name);
    }
    bool visited = false;
    for (const std::string& member : members) {
        try {
            // The |= makes the call even after a success, where || would skip the remaining
            // members. Failures are caught at the innermost level, so one bad file does not cost
            // its folder; a name that is visited directly lets its error through to the caller.
            visited |= VisitSubjects(member, visit, skip);
        } catch (const FatalError& error) {
            skip(member, error.what());
        }
    }
    return visited;
}

} // namespace tools
