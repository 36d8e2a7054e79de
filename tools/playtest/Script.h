#pragma once

#include <iosfwd>
#include <string>

namespace tools {

class Driver;

// Runs a script, a command to a line. Any failure is thrown as PlaytestError, starting "NAME:LINE:".
void RunScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out);

// The same for a test. Returns what the script printed.
std::string RunScript(Driver& driver, const std::string& script);

// A line for each command.
std::string DescribeCommands();

} // namespace tools
