// The program's entry point: its command line, the platform's window system and sound output,
// and the error box.
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/forms/Application.h"
#include "platform/sound/PlaySound.h"
#include "words/Words.h"

int main(int argc, char* argv[])
{
    MarkProgramRunning(ZAKON_APP_ID);   // before anything else: see Platform.h
    const char* const* first = argv;
    const auto arguments = argc > 1 ? std::span(first + 1, static_cast<std::size_t>(argc - 1)) : std::span<const char* const>();
    const OptionSource source = OptionsFromPageAddress() ? OptionSource::PageAddress : OptionSource::CommandLine;
    // The help and the refusals speak the user's language, or the one the command line asks for.
    const std::vector<std::string_view> languages = Languages();
    UseLanguage(ChooseLanguage(std::nullopt, PlatformUserLanguages(), languages));
    CommandLineAnswer answer = AnswerCommandLine(arguments, source);
    if (!answer.run && answer.language && *answer.language != CurrentLanguage()) {
        UseLanguage(*answer.language);
        answer = AnswerCommandLine(arguments, source);
    }
    if (!answer.run) {
        const int status = WriteAnswer(answer, stdout, stderr);
        if (!answer.error.empty()) ShowWhereNoConsole(kApplicationTitle, answer.error);
        return status;
    }

    // The readouts follow the user's decimal separator.
    std::setlocale(LC_ALL, "");

    int exitCode = 1;   // a failure is never reported as success
    std::unique_ptr<Backend> backend;
    // Kept beyond main's frame, which a page's loop leaves behind before the output is made.
    static std::unique_ptr<AudioOutput> audio;
    try {
        backend = CreatePlatformBackend();
        // Once, before any window: the language asked for, else the user's.
        UseLanguage(ChooseLanguage(answer.language, backend->UserLanguages(), languages));
        // The first frame has no sound: the output opens once it is shown.
        Application->AfterNextFrame([] {
            audio = CreatePlatformAudioOutput();
            SetAudioOutput(audio.get());
        });
        exitCode = RunProgram(*backend, answer.scale, answer.orbit, answer.question, answer.firstLaw, answer.placed, answer.time);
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
    audio.reset();   // before the window system it may use
    return exitCode;
}
