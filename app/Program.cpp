// Start-up of the program on a given window system.
#include "app/Program.h"

#include <cstdio>

#include "app/Back.h"
#include "app/ExplorePanel.h"
#include "app/KeyCommands.h"
#include "app/Main.h"
#include "platform/forms/Application.h"
#include "words/Words.h"

void StartProgram(Backend& backend, std::optional<double> forcedScale, std::optional<OrbitChoice> orbit, bool question,
                  bool firstLaw, std::optional<Placement> placed, std::optional<double> time)
{
    Application->Initialize(backend);
    Application->SetForcedScale(forcedScale);
    Application->SetTitle(kApplicationTitle);
    Application->Icon().LoadFromResource("MAINICON");
    backend.SetEndedTexts(Text("page.ended"), Text("page.restart"));
    backend.SetFullScreenTexts(Text("page.fullscreen"), Text("page.fullscreen.leave"));
    backend.SetTurnText(Text("page.turn"));
    backend.TakeKeys(CommandKeys());
    // Created first, the backdrop is the application's main window: closing it ends the program.
    Application->CreateForm(frmBack);
    Application->CreateForm(frmMain);
    if (question) frmMain->SetQuestion(true);
    if (firstLaw) frmMain->SetFirstLaw(true);
    if (orbit) {
        frmMain->ChooseOrbit(*orbit);
        if (placed) frmMain->Place([&placed](PlacedStretches& stretches) { stretches.Replace(*placed); });
        // A lesson's link shows its choice in the panel, open from the first frame.
        frmMain->Explore().SetOpened(true);
    }
    if (time) {
        frmMain->MoveTo(TickAt(frmMain->Model().Orbit(), *time));
        // Space and Enter then run on from there, as after Start: no key wipes the picture.
        frmMain->btnPauza->SetFocus();
    }
    // A window larger than the screen would leave its controls off it: the toolkit shows it as
    // large as fits instead, and the user learns at which scale.
    const double used = frmMain->Scale().factor;
    if (forcedScale && used < *forcedScale) {
        const TRect screen = backend.ScreenRect();
        char asked[32], shown[32];
        std::snprintf(asked, sizeof asked, "%g", *forcedScale);
        std::snprintf(shown, sizeof shown, "%.3g", used);
        const std::string notice = Text("cli.scale.too.large", {{"scale", asked},
                                                                 {"width", std::to_string(screen.Width())},
                                                                 {"height", std::to_string(screen.Height())},
                                                                 {"used", shown}});
        std::fprintf(stderr, "zakon2: %s\n", notice.c_str());
    }
}

int RunProgram(Backend& backend, std::optional<double> forcedScale, std::optional<OrbitChoice> orbit, bool question,
               bool firstLaw, std::optional<Placement> placed, std::optional<double> time)
{
    StartProgram(backend, forcedScale, orbit, question, firstLaw, placed, time);
    return Application->Run();
}
