#pragma once

#include <functional>
#include <string>

namespace tools {

// Calls `visit` with the named file or template, or, for a folder or a file that holds only templates, with
// each of its members and theirs. Much content is no node or cannot stand alone, so a member that fails to
// load is handed to `skip` with the reason and the walk goes on. Returns whether any visit returned true.
bool VisitSubjects(const std::string& name, const std::function<bool(const std::string&)>& visit,
                   const std::function<void(const std::string&, const std::string&)>& skip);

} // namespace tools
