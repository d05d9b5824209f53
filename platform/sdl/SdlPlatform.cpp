// The desktop platform: the SDL2 backend and its sound output.
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/WindowsConsole.h"
#include "platform/sdl/WindowsRunning.h"

// Forwards the program's platform requests to the SDL and Windows helpers, keeping no state of its
// own; only the page-address question is answered here, with a constant.
void MarkProgramRunning(const char* programId)
{
    HoldRunningMutex(programId);
}

bool OptionsFromPageAddress()
{
    return false;
}

void ShowWhereNoConsole(const char* title, const std::string& line)
{
    ShowWhereNoErrorOutput(title, line);
}

std::vector<std::string> PlatformUserLanguages()
{
    return SdlUserLanguages();
}

std::unique_ptr<Backend> CreatePlatformBackend()
{
    return CreateSdlBackend();
}

// May return nullptr, which callers must allow for, whereas CreatePlatformBackend reports failure
// by throwing.
std::unique_ptr<AudioOutput> CreatePlatformAudioOutput()
{
    return CreateSdlAudioOutput();
}
