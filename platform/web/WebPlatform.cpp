// The browser platform: the page's backend and Web Audio.
#include "platform/Platform.h"

#include <cstdlib>

#include "platform/forms/UserLanguages.h"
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

// Before the page's backend: the browser's language, as Emscripten gives it to the environment.
std::vector<std::string> PlatformUserLanguages()
{
    return LanguagesFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

std::unique_ptr<Backend> CreatePlatformBackend()
{
    return CreateWebBackend();
}

std::unique_ptr<AudioOutput> CreatePlatformAudioOutput()
{
    return CreateWebAudioOutput();
}
