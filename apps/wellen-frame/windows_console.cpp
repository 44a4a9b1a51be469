/*
 * Converts the wide command line to a UTF-8 argument list, and sets standard output and the
 * console for bytes and UTF-8.
 */
#include "windows_console.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

namespace wellen::frame_tool {

std::vector<std::string> windowsArguments()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    // Index 0 is the program's name; a failed split leaves a null array, so the result is empty.
    for (int i = 1; arguments && i < count; ++i) {
        // Given length -1, the size includes the terminating NUL: "ä" gives 3.
        const int size
            = WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, nullptr, 0, nullptr, nullptr);
        // A failed conversion still gets one character, so pop_back() has something to remove and
        // the argument stays in place, empty.
        std::string argument(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
        if (size > 0)
            WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, argument.data(), size, nullptr,
                                nullptr);
        argument.pop_back(); // the terminating NUL
        result.push_back(std::move(argument));
    }
    // One block holds the array and its strings, so a single call frees both.
    LocalFree(arguments);
    return result;
}

void setUpWindowsConsole()
{
    (void)_setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace wellen::frame_tool
