// The desktop platform: the SDL2 backend and its sound output.
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#ifdef _WIN32
#include "platform/sdl/WindowsRunning.h"
#endif

void MarkProgramRunning([[maybe_unused]] const char* programId)
{
#ifdef _WIN32
    HoldRunningMutex(programId);
#endif
}

std::unique_ptr<Backend> CreatePlatformBackend()
{
    return CreateSdlBackend();
}

std::unique_ptr<AudioOutput> CreatePlatformAudioOutput()
{
    return CreateSdlAudioOutput();
}
