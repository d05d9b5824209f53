// Start-up of the program on a given window system.
#include "app/Program.h"

#include "app/Back.h"
#include "app/Main.h"
#include "platform/forms/Application.h"

void StartProgram(Backend& backend, std::optional<double> forcedScale)
{
    Application->Initialize(backend);
    Application->SetForcedScale(forcedScale);
    Application->SetTitle(kApplicationTitle);
    Application->Icon().LoadFromResource("MAINICON");
    // Created first, the backdrop is the application's main window: closing it ends the program.
    Application->CreateForm(frmBack);
    Application->CreateForm(frmMain);
}

int RunProgram(Backend& backend, std::optional<double> forcedScale)
{
    StartProgram(backend, forcedScale);
    return Application->Run();
}
