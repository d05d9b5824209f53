// The browser platform: the page's backend and Web Audio.
#include "platform/Platform.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebBackend.h"

// A page has no installer to tell.
void MarkProgramRunning(const char*) {}

// The page hands its address's keys on as options (WebPage.html).
bool OptionsFromPageAddress()
{
    return true;
}

// The page says what it refuses on the page itself.
void ShowWhereNoConsole(const char*, const std::string&) {}

std::unique_ptr<Backend> CreatePlatformBackend()
{
    return CreateWebBackend();
}

std::unique_ptr<AudioOutput> CreatePlatformAudioOutput()
{
    return CreateWebAudioOutput();
}
