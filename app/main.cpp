// The program's entry point: the platform's window system and sound output, and the error box.
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/forms/Application.h"
#include "platform/sound/PlaySound.h"

int main()
{
    // The readouts follow the user's decimal separator.
    std::setlocale(LC_ALL, "");

    int exitCode = 1;   // a failure is never reported as success
    std::unique_ptr<Backend> backend;
    std::unique_ptr<AudioOutput> audio;
    try {
        backend = CreatePlatformBackend();
        audio = CreatePlatformAudioOutput();
        SetAudioOutput(audio.get());
        exitCode = RunProgram(*backend);
    } catch (const std::exception& e) {
        if (backend) Application->ShowException(e);
        else std::fprintf(stderr, "%s: %s\n", kApplicationTitle, e.what());
    } catch (...) {
        const Exception unknown("");
        if (backend) Application->ShowException(unknown);
        else std::fprintf(stderr, "%s: unexpected error\n", kApplicationTitle);
    }
    // The windows go before the sound output and the window system they use.
    Application->DestroyForms();
    SetAudioOutput(nullptr);
    return exitCode;
}
