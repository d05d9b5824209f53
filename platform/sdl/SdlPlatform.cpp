// The desktop platform: the SDL2 backend and its sound output.
#include "platform/Platform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"

std::unique_ptr<Backend> CreatePlatformBackend()
{
    return CreateSdlBackend();
}

std::unique_ptr<AudioOutput> CreatePlatformAudioOutput()
{
    return CreateSdlAudioOutput();
}
