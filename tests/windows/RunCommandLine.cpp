// Runs a command line as Windows' own tools run a registered one (CreateProcess, no shell),
// optionally while a program is starting: that program's process made but held before its
// first instruction, so that its file is in use and it has not yet run a line of its own (nor
// taken any mark). The command's exit status is this one's; the program is ended unrun.
// --as-shortcut runs the command as a shortcut or a link in a web page does: with no standard
// input, output or error (Wine would otherwise hand it this one's).
// Usage: run-command-line [--as-shortcut] <command line> [<program.exe> to be starting meanwhile]
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

PROCESS_INFORMATION Start(std::wstring commandLine, DWORD flags, bool noStandardHandles = false)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (noStandardHandles) startup.dwFlags = STARTF_USESTDHANDLES;   // and each handle null
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "run-command-line: cannot start %ls (error %lu)\n", commandLine.c_str(), GetLastError());
        process.hProcess = nullptr;
    }
    return process;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    const bool asShortcut = argc > 1 && std::wstring(argv[1]) == L"--as-shortcut";
    if (asShortcut) {
        --argc;
        ++argv;
    }
    if (argc != 2 && argc != 3) {
        std::fputs("usage: run-command-line [--as-shortcut] <command line> [<program.exe>]\n", stderr);
        return 125;
    }
    PROCESS_INFORMATION starting{};
    if (argc == 3) {
        starting = Start(std::wstring(L"\"") + argv[2] + L"\"", CREATE_SUSPENDED);
        if (starting.hProcess == nullptr) return 125;
    }
    const PROCESS_INFORMATION command = Start(argv[1], 0, asShortcut);
    DWORD status = 125;
    if (command.hProcess != nullptr) {
        WaitForSingleObject(command.hProcess, INFINITE);
        GetExitCodeProcess(command.hProcess, &status);
    }
    if (starting.hProcess != nullptr) {
        TerminateProcess(starting.hProcess, 0);
        WaitForSingleObject(starting.hProcess, INFINITE);
    }
    return static_cast<int>(status);
}
