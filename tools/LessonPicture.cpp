// Opens the program on the off-screen backend as a lesson link opens it, runs one revolution at
// the fast speed until every area is complete, pauses, and writes the window's picture and what
// its labels, list, check boxes and sliders say: the worksheets' pictures and expected values.
// Usage: lesson_picture <file.png> [--then=P|A] [OPTION… | '#KEY=VALUE&…']
// with the program's own options (--orbit halley --areas 6, --scale for the size) or the page's
// address keys; --then=P or --then=A runs on to the perihelion or the aphelion, as those keys do,
// instead of pausing where the revolution ends.
// The texts go to the standard output, one "name=text" line a control, in the window's order.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/TrackBar.h"
#include "platform/graphics/PngFile.h"
#include "platform/offscreen/OffscreenBackend.h"
#include "words/Words.h"

namespace {

// A screen larger than any window a lesson's picture asks for: the scale is the link's.
constexpr int kScreenWidth = 8000;
constexpr int kScreenHeight = 5000;
// Milliseconds the fast speed needs at most for a revolution of any orbit.
constexpr int kMostRevolution = 8000;

// The options a page's address hands the program, as the page splits them (WebPage.html):
// "#orbit=halley&otazka" is --orbit=halley --otazka. The page also undoes %-escapes, which a
// lesson link has no need of.
std::vector<std::string> PageOptions(const std::string& fragment)
{
    std::vector<std::string> options;
    std::size_t begin = 1;
    while (begin <= fragment.size()) {
        const std::size_t end = std::min(fragment.find('&', begin), fragment.size());
        if (end > begin) options.push_back("--" + fragment.substr(begin, end - begin));
        begin = end + 1;
    }
    return options;
}

// Whether every area was complete when it paused.
bool Run(OffscreenBackend& backend, std::optional<TKey> then)
{
    const auto pass = [&](int ms) {
        for (int i = 0; i < ms; ++i) {
            backend.Advance(1);
            Application->ProcessMessages();
        }
    };
    const auto complete = [] {
        const std::vector<AreaRow> rows = frmMain->Model().Orbit().Areas();
        return std::all_of(rows.begin(), rows.end(), [](const AreaRow& r) { return r.complete; });
    };
    const TRect start = frmMain->Scale().Rect(frmMain->btnStart->BoundsRect());
    const int speed = frmMain->trbRychlost->Position();   // the picture shows the speed the link opens with
    frmMain->trbRychlost->SetPosition(frmMain->trbRychlost->Max());
    backend.Click(frmMain->Handle(), start.Left + start.Width() / 2, start.Top + start.Height() / 2);
    Application->ProcessMessages();
    for (int ms = 0; ms < kMostRevolution && !complete(); ms += 10) pass(10);
    if (then) {
        backend.KeyPress(frmMain->Handle(), *then);
        Application->ProcessMessages();
        pass(kMostRevolution);
    } else {
        const TRect pause = frmMain->Scale().Rect(frmMain->btnPauza->BoundsRect());
        backend.Click(frmMain->Handle(), pause.Left + pause.Width() / 2, pause.Top + pause.Height() / 2);
        Application->ProcessMessages();
    }
    frmMain->trbRychlost->SetPosition(speed);
    pass(20);
    return complete();
}

// What each shown control of the window says.
void PrintTexts()
{
    for (const TControl* control : frmMain->Controls()) {
        if (!control->Visible() || control->Name().empty()) continue;
        std::string text;
        if (const auto* label = dynamic_cast<const TLabel*>(control)) text = label->Caption();
        else if (const auto* list = dynamic_cast<const TComboBox*>(control))
            text = list->ItemIndex() >= 0 ? list->Items().at(std::size_t(list->ItemIndex())) : "";
        else if (const auto* box = dynamic_cast<const TCheckBox*>(control)) text = box->Checked() ? "ano" : "ne";
        else if (const auto* slider = dynamic_cast<const TTrackBar*>(control)) text = std::to_string(slider->Position());
        else continue;
        std::printf("%s=%s\n", control->Name().c_str(), text.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png> [--then=P|A] [OPTION… | '#KEY=VALUE&…']\n", argv[0]);
        return 2;
    }
    std::vector<std::string> options(argv + 2, argv + argc);
    std::optional<TKey> then;
    if (!options.empty() && (options[0] == "--then=P" || options[0] == "--then=A")) {
        then = options[0].back() == 'P' ? TKey::P : TKey::A;
        options.erase(options.begin());
    }
    const bool page = options.size() == 1 && options[0].starts_with('#');
    if (page) options = PageOptions(options[0]);
    std::vector<const char*> arguments;
    for (const std::string& option : options) arguments.push_back(option.c_str());
    const CommandLineAnswer answer =
        AnswerCommandLine(arguments, page ? OptionSource::PageAddress : OptionSource::CommandLine);
    if (!answer.run) {
        std::fputs(answer.error.c_str(), stderr);
        return answer.exitCode ? answer.exitCode : 2;
    }

    // The link's language (Czech without one), writing numbers as its pupils do.
    if (answer.language) UseLanguage(*answer.language);
    OffscreenBackend backend;
    backend.SetDecimalSeparator(DecimalSign());
    backend.SetScreenSize(kScreenWidth, kScreenHeight);
    StartProgram(backend, answer.scale.value_or(1.0), answer.orbit, answer.question, answer.firstLaw, answer.placed,
                 answer.time);
    Application->MainForm()->Show();
    Application->ProcessMessages();
    if (!Run(backend, then)) {
        std::fputs("the revolution did not complete every area\n", stderr);
        Application->DestroyForms();
        return 1;
    }
    PrintTexts();
    const bool written = SavePng(backend.Frame(frmMain->Handle()), argv[1]);
    Application->DestroyForms();
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
