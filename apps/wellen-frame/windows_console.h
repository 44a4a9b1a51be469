#pragma once

#include <string>
#include <vector>

namespace wellen::frame_tool {

/// The command line's arguments after the program's name, as UTF-8: Windows hands a program's
/// main() its arguments in the system's code page, which cannot hold every name a file may
/// have; the wide command line holds them as typed.
std::vector<std::string> windowsArguments();

/// Standard output as bytes (no CR put before each LF: a CSV on standard output is the same
/// bytes as the file), and the console showing the tool's UTF-8 messages as they are meant.
void setUpWindowsConsole();

} // namespace wellen::frame_tool
