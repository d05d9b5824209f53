// The window system and sound output of the platform the program is built for, made by the
// backend the program links: platform/sdl on the desktop, platform/web in a browser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/sound/AudioOutput.h"

// Marks the program, given its id, as running until its process ends, where someone looks
// for such a mark: on Windows the installer and the uninstaller, which leave its files alone
// meanwhile. The entry point calls it first: a program that is starting and not yet marked
// is one they might overwrite.
void MarkProgramRunning(const char* programId);

// Whether the program's options come from the address of the page it runs in (#orbit=halley)
// rather than from a command line: its refusals then name them as the address does.
bool OptionsFromPageAddress();

// The program ends with `line` on its error output: where that output reaches no one (a Windows
// program started from a shortcut or a web page has no console), shows the line in a message box
// titled `title` as well, until the user closes it. Elsewhere it does nothing.
void ShowWhereNoConsole(const char* title, const std::string& line);

// The languages the user asks programs to speak, in their order of preference, as the system
// names them (Backend::UserLanguages): known without a window system, for the help and the
// refusals.
std::vector<std::string> PlatformUserLanguages();

// Throws std::runtime_error with a one-line reason when there is no window system.
std::unique_ptr<Backend> CreatePlatformBackend();

// nullptr when there is no sound device to play on: the program stays silent.
std::unique_ptr<AudioOutput> CreatePlatformAudioOutput();
